// The frames shown under the side-bar items, created the first time an item opens, and what they share:
// one read-only tree `tv` of fixed entries that acts on the selected entry after every click.
#pragma once

#include <QIcon>
#include <QStringList>
#include <QWidget>

class QEvent;
class QObject;
class QTreeWidget;

// item 0 … 8 in the order of the side bar; nullptr for an unknown item.
QWidget* CreateSideBarFrame(int item);

// Icon of a practice entry (icon 0, icon 1 while selected) and of a heading or article (icon 16).
QIcon PracticeEntryIcon();
QIcon ArticleEntryIcon();

// A side-bar frame: one read-only tree `tv` of fixed entries that fills the frame (no border, no header,
// no root decoration) and acts on the selected entry after every click, also on an entry already selected.
class TreeFrame : public QWidget {
    Q_OBJECT
  public:
    virtual void tvClick() = 0;
    // Highlights the entry of the class or practice list in use, if the frame has one (none otherwise).
    virtual void showPracticeState() {}

  protected:
    QTreeWidget* tv; // objectName "tv": tests find it by name
    // `icons` gives one icon per entry; a missing one is the article icon.
    TreeFrame(const QString& name, const QStringList& entries, const QList<QIcon>& icons, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Replaces the entries (the frame's height follows their number).
    void setEntries(const QStringList& entries, const QList<QIcon>& icons);
};

// The articles of a guide table as a frame lists them: the bank's titles in id order ("01.…"); the
// shipped list when the table has none or the bank cannot be read.
class GuideArticles {
  public:
    GuideArticles(const QString& guideTable, const QStringList& shippedTitles);
    void reload();
    const QStringList& entries() const { return m_entries; }
    const QList<qint64>& ids() const { return m_ids; }
    const QString& table() const { return m_guideTable; }

  private:
    QString m_guideTable;
    QStringList m_shippedTitles;
    QStringList m_entries;
    QList<qint64> m_ids; // the article of each entry
};

// A frame of guide articles: every article of its guide table, lowest id first; an entry shows its article.
class ArticleFrame : public TreeFrame {
    Q_OBJECT
  public:
    void tvClick() override;

  protected:
    ArticleFrame(const QString& name, const QString& guideTable, const QStringList& entries, QWidget* parent);

  private:
    GuideArticles m_articles;
};

// The frame of a theory subject: sequential and random practice, the three selectors, the mock exam,
// a heading without action, then the subject's articles.
class SubjectFrame : public TreeFrame {
    Q_OBJECT
  public:
    void tvClick() override;
    // The mode of the loaded list when it is of this frame's subject.
    void showPracticeState() override;

  protected:
    enum Selector { Chapters = 2, Topics = 3, WrongQuestions = 4 };
    SubjectFrame(const QString& name, const QString& heading, const QStringList& articles,
                 const QString& guideTable, int examSubject, QWidget* parent);
    virtual void startPractice(bool random) = 0;
    virtual void showSelector(Selector selector) = 0;
    // Makes the class in use one of this subject's (subject one leaves class 5, subject four takes it).
    virtual void useSubjectClass() = 0;
    // The clicked practice entry's own text between 「 and 」, the mode title of the list it starts.
    QString selectedModeTitle() const;

  private:
    void startLearning(int entry);
    void showEntries();
    QString m_clickedModeTitle;
    QString m_heading;
    GuideArticles m_articles;
    int m_examSubject;
    int m_articleCount = 0;
};

// Position of the selected entry, -1 when none is selected.
int SelectedEntry(const QTreeWidget* tv);
QString SelectedEntryText(const QTreeWidget* tv);
// Selects entry `pos`, or none when it is -1.
void SelectEntry(QTreeWidget* tv, int pos);

// Shows a selector window without blocking; one that is already open is refreshed as at a new showing.
template <typename Selector> void ShowSelector(Selector* window) {
    if (window->isVisible())
        window->FormShow();
    else
        window->show();
    window->activateWindow();
}
