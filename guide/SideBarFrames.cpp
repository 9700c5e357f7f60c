#include "guide/SideBarFrames.h"
#include "widgets/ErrorGuard.h"

#include "core/store/BankSchema.h"
#include "core/store/DrvError.h"
#include "core/store/GuideArticle.h"
#include "exam/LearningProgressFrm.h"
#include "exam/Mock0Frm.h"
#include "exam/Mock1Frm.h"
#include "guide/EndFrame.h"
#include "guide/Km1Frame.h"
#include "guide/Km2Frame.h"
#include "guide/Km3Frame.h"
#include "guide/Km4Frame.h"
#include "guide/LawFrame.h"
#include "guide/SelectCarFrame.h"
#include "guide/ShowGuideFrm.h"
#include "guide/SignUpGuideFrame.h"
#include "guide/SkinFrame.h"
#include "practice/QuestionSearchFrm.h"
#include "widgets/GuideChanges.h"
#include "widgets/Icons.h"
#include "widgets/LearningModes.h"
#include "widgets/PracticeHost.h"
#include "widgets/WindowRegistry.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
TreeFrame* newSideBarFrame(int item) {
    switch (item) {
    case 0:
        return new TFrameSignUpGuide;
    case 1:
        return new TFrameSelectCar;
    case 2:
        return new TFrameKm1;
    case 3:
        return new TFrameKm2;
    case 4:
        return new TFrameKm3;
    case 5:
        return new TFrameKm4;
    case 6:
        return new TFrameEnd;
    case 7:
        return new TFrameLaw;
    case 8:
        return new TFrameSkin;
    default:
        return nullptr;
    }
}
} // namespace

QWidget* CreateSideBarFrame(int item) {
    TreeFrame* frame = newSideBarFrame(item);
    if (frame)
        frame->showPracticeState();
    return frame;
}

namespace {
QIcon listIcon(int index) {
    return MakeIconList().value(index);
}
} // namespace

QIcon PracticeEntryIcon() {
    QIcon icon;
    for (const QSize& size : {QSize(16, 16), QSize(24, 24)}) {
        icon.addPixmap(listIcon(0).pixmap(size), QIcon::Normal);
        icon.addPixmap(listIcon(1).pixmap(size), QIcon::Selected);
    }
    return icon;
}

QIcon ArticleEntryIcon() {
    return listIcon(16);
}

namespace {

const int kHeading = 6;

// Replaces the tree's entries; the tree is as tall as its entries, so the side bar scrolls rather than it.
void fillFrameTree(QTreeWidget* tv, const QStringList& entries, const QList<QIcon>& icons) {
    tv->clear();
    for (int i = 0; i < entries.size(); ++i) {
        auto* entry = new QTreeWidgetItem(tv, QStringList{entries[i]});
        entry->setIcon(0, i < icons.size() ? icons[i] : ArticleEntryIcon());
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    const int rowHeight = std::max(tv->sizeHintForRow(0), 18);
    tv->setFixedHeight(rowHeight * int(entries.size()) + 4);
}

QTreeWidget* makeFrameTree(QWidget* frame, const QStringList& entries, const QList<QIcon>& icons) {
    auto* tv = new QTreeWidget(frame);
    tv->setObjectName(QStringLiteral("tv"));
    tv->setFrameShape(QFrame::NoFrame);
    tv->setHeaderHidden(true);
    tv->setRootIsDecorated(false);
    tv->setColumnCount(1);
    tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv->setSelectionMode(QAbstractItemView::SingleSelection);
    tv->setIconSize(QSize(16, 16));
    tv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillFrameTree(tv, entries, icons);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tv);
    tv->viewport()->installEventFilter(frame);
    return tv;
}

// The end of a left click on the tree's viewport: the tree's selection is then settled.
bool isTreeClick(const QTreeWidget* tv, const QObject* watched, const QEvent* event) {
    if (watched != tv->viewport() || event->type() != QEvent::MouseButtonRelease)
        return false;
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

TreeFrame::TreeFrame(const QString& name, const QStringList& entries, const QList<QIcon>& icons,
                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    tv = makeFrameTree(this, entries, icons);
    connect(PracticeChanges(), &PracticeSignals::changed, this, [this] { showPracticeState(); });
}

bool TreeFrame::eventFilter(QObject* watched, QEvent* event) {
    const bool click = isTreeClick(tv, watched, event);
    const bool handled = QWidget::eventFilter(watched, event);
    if (click) {
        Guarded([this] { tvClick(); })();
        showPracticeState(); // an entry that loads no list leaves the highlight where the list is
    }
    return handled;
}

void TreeFrame::setEntries(const QStringList& entries, const QList<QIcon>& icons) {
    fillFrameTree(tv, entries, icons);
    showPracticeState();
}

GuideArticles::GuideArticles(const QString& guideTable, const QStringList& shippedTitles)
    : m_guideTable(guideTable), m_shippedTitles(shippedTitles) {
    reload();
}

void GuideArticles::reload() {
    m_ids.clear();
    m_entries.clear();
    try {
        for (const GuideListEntry& article : ReadGuideList(m_guideTable)) {
            m_ids << article.id;
            m_entries << GuideEntryText(int(m_ids.size()), article.title);
        }
    } catch (const DrvError&) {
        m_ids.clear();
    }
    if (!m_ids.isEmpty())
        return;
    // A table without articles, or a bank that cannot be read now: the shipped list, whose articles are
    // 1, 2, … (the guide window tells a missing one), rather than an empty frame.
    m_entries = m_shippedTitles;
    for (int i = 1; i <= m_shippedTitles.size(); ++i)
        m_ids << i;
}

ArticleFrame::ArticleFrame(const QString& name, const QString& guideTable, const QStringList& entries,
                           QWidget* parent)
    : TreeFrame(name, {}, {}, parent), m_articles(guideTable, entries) {
    setEntries(m_articles.entries(), {});
    connect(GuideChanges(), &GuideSignals::changed, this, [this] {
        m_articles.reload();
        setEntries(m_articles.entries(), {});
    });
}

void ArticleFrame::tvClick() {
    const int entry = SelectedEntry(tv);
    if (entry >= 0 && entry < m_articles.ids().size())
        OpenGuideArticle(int(m_articles.ids()[entry]), m_articles.table());
}

namespace {
// Entries after the articles: the learner's own plan, built on the progress file.
const QStringList kLearningEntries = {QStringLiteral("学习计划---------------------------"),
                                      QStringLiteral("01.智能复习"),
                                      QStringLiteral("02.未做题练习"),
                                      QStringLiteral("03.收藏练习"),
                                      QStringLiteral("04.学习进度"),
                                      QStringLiteral("05.搜题")};
enum LearningEntry { SmartReview = 1, Unanswered, Starred, ProgressWindow, Search };

QStringList subjectEntries(const QString& heading, const QStringList& articles) {
    return QStringList{QStringLiteral("01.顺序练习"),
                       QStringLiteral("02.随机练习"),
                       QStringLiteral("03.章节练习"),
                       QStringLiteral("04.专项练习"),
                       QStringLiteral("05.错题练习"),
                       QStringLiteral("06.全真模拟"),
                       heading} +
           articles + kLearningEntries;
}
QList<QIcon> practiceIcons(int articleCount) {
    QList<QIcon> icons;
    for (int i = 0; i < kHeading; ++i)
        icons << PracticeEntryIcon();
    for (int i = 0; i <= articleCount; ++i)
        icons << ArticleEntryIcon();
    for (int i = 0; i < kLearningEntries.size(); ++i)
        icons << (i == 0 || i == ProgressWindow ? ArticleEntryIcon() : PracticeEntryIcon());
    return icons;
}
} // namespace

SubjectFrame::SubjectFrame(const QString& name, const QString& heading, const QStringList& articles,
                           const QString& guideTable, int examSubject, QWidget* parent)
    : TreeFrame(name, {}, {}, parent), m_heading(heading), m_articles(guideTable, articles),
      m_examSubject(examSubject) {
    showEntries();
    connect(GuideChanges(), &GuideSignals::changed, this, [this] {
        m_articles.reload();
        showEntries();
    });
}

void SubjectFrame::showEntries() {
    m_articleCount = int(m_articles.entries().size());
    setEntries(subjectEntries(m_heading, m_articles.entries()), practiceIcons(m_articleCount));
}

QString SubjectFrame::selectedModeTitle() const {
    return m_clickedModeTitle;
}

void SubjectFrame::tvClick() {
    const int entry = SelectedEntry(tv);
    // Taken now: a switch of class moves the highlight before the list is started.
    m_clickedModeTitle = QStringLiteral("「") + SelectedEntryText(tv) + QStringLiteral("」");
    switch (entry) {
    case 0:
    case 1:
        startPractice(entry == 1);
        break;
    case Chapters:
    case Topics:
    case WrongQuestions:
        showSelector(Selector(entry));
        break;
    case 5:
        FrmMock1->ExamSubject = m_examSubject;
        FrmMock0->show();
        FrmMock0->activateWindow();
        break;
    default:
        if (entry > kHeading + m_articleCount)
            startLearning(entry - kHeading - m_articleCount - 1);
        else if (entry > kHeading)
            OpenGuideArticle(int(m_articles.ids()[entry - kHeading - 1]), m_articles.table());
        break;
    }
}

void SubjectFrame::showPracticeState() {
    const PracticeHost* practice = Practice();
    const bool subjectFour = m_examSubject == 1;
    const bool mine = practice && (practice->currentCar() == kSubjectFourClass) == subjectFour;
    SelectEntry(tv, mine ? practice->loadedMode() : -1);
}

void SelectEntry(QTreeWidget* tv, int pos) {
    QTreeWidgetItem* entry = pos >= 0 ? tv->topLevelItem(pos) : nullptr;
    if (!entry) {
        tv->clearSelection();
        tv->setCurrentIndex(QModelIndex());
        return;
    }
    tv->setCurrentItem(entry);
}

int SelectedEntry(const QTreeWidget* tv) {
    const QList<QTreeWidgetItem*> selected = tv->selectedItems();
    return selected.isEmpty() ? -1 : tv->indexOfTopLevelItem(selected.first());
}

QString SelectedEntryText(const QTreeWidget* tv) {
    const QList<QTreeWidgetItem*> selected = tv->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void SubjectFrame::startLearning(int entry) {
    if (entry == 0)
        return; // the heading
    useSubjectClass();
    const int car = Practice()->currentCar();
    switch (LearningEntry(entry)) {
    case SmartReview:
        StartSmartReview(car);
        break;
    case Unanswered:
        StartUnansweredPractice(car);
        break;
    case Starred:
        StartStarredPractice(car);
        break;
    case ProgressWindow:
        ShowLearningProgress(car);
        break;
    case Search:
        ShowQuestionSearch();
        break;
    }
}
