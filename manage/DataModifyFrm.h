// TFrmDataModify: the question editor. Walks the questions of one subject by id and changes a question's
// topics, text, options, answer and analysis; shows its picture without changing it.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <optional>

class PictureBox;
class QButtonGroup;
struct EditedQuestion;

class TFrmDataModify : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmDataModify(QWidget* parent = nullptr);

    void FormShow();
    void FormClose();
    void rbtnKm1Click();
    void rbtnKm4Click();
    void edTestIDChange();
    void btnPrevClick();
    void btnNextClick();
    void btnModifyClick();
    void btnDeleteClick();
    void imgTestClick();
    void LoadQuestion();
    // Shows the window on question `id` of `table` (the data manager's selected row). With unsaved edits
    // of the shown question the administrator is asked first; when he keeps them, the window only comes
    // to the front.
    void OpenQuestion(const QString& table, qint64 id);

    QString EditTable;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QRadioButton* rbtnKm1;
    QRadioButton* rbtnKm4;
    QLineEdit* edTestID;
    QCheckBox* cbAutoNext;
    QLabel* lblChapterTitle;
    QPlainTextEdit* memQuestion;
    QPlainTextEdit* memAnalysis;
    QGroupBox* gbOption;
    QList<QCheckBox*> cbOption; // cbOptionA … cbOptionD
    QList<QLineEdit*> edOption; // edOptionA … edOptionD
    QRadioButton* rbtnRight;
    QRadioButton* rbtnWrong;
    QGroupBox* gbSpecial;
    QList<QCheckBox*> cbSpecial; // cbSpecialA … cbSpecialR in letter order
    PictureBox* imgTest;
    QPushButton* btnModify;
    QPushButton* btnDelete;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QLabel* lblMsg;

    QLayout* makeSubjectRow();
    QGroupBox* makeOptionGroup();
    QGroupBox* makeTopicGroup();
    QLayout* makeButtonRow();
    void chainTabOrder();
    void connectHandlers();
    // Puts `id` into the id box, which loads that question; loads it directly when the box already holds it.
    void showId(const QString& id);
    // The subject buttons, the table and the topic counts of `table`, without loading a question.
    void selectSubject(const QString& table);
    // The question OpenQuestion asked for, shown when the window is shown (instead of question 1).
    struct RequestedQuestion {
        QString table;
        qint64 id = 0;
    };
    std::optional<RequestedQuestion> m_requested;
    void showRequested();
    // Puts the loaded question's id (or subject) back after the administrator kept his unsaved edits.
    void restoreLoadedId();
    void restoreLoadedSubject();
    void showRecord(const EditedQuestion& record);
    void showAnswer(const QString& answer);
    void showPicture(const EditedQuestion& record);
    void setLoadMessage(const QString& text);
    QString questionText() const;
    QString analysisText() const;

    QButtonGroup* m_judgement;
    // The stored texts of the memos and what the memos showed right after loading them.
    QString m_questionLoaded, m_questionShown, m_analysisLoaded, m_analysisShown;
    QString m_loadMessage; // the last message the loading put into lblMsg
    // failed empties it, so that 修改 never writes one question's texts over another.
    struct LoadedQuestion {
        QString table;
        qint64 id = -1;
    };
    std::optional<LoadedQuestion> m_loaded;
    // The first change after the window is shown is preceded by a copy of the bank.
    bool m_backedUp = false;
    void backUpBeforeFirstChange();
    // while there are unsaved edits.
    QString editedState() const;
    QString m_stateShown;
    // Whether the shown question may be left: no unsaved edits, or the administrator gives them up.
    bool leaveAllowed();
    // The loaded question's id when the id box names it, else a message in lblMsg and none.
    std::optional<qint64> loadedIdOrSay();
};
