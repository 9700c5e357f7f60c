#include "practice/Km1ChapterFrm.h"
#include "core/store/BankSchema.h"
#include "widgets/ErrorGuard.h"

#include "core/practice/BankCounts.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "practice/SelectorHelper.h"
#include "widgets/PracticeHost.h"
#include "widgets/WindowRegistry.h"

namespace {
const QStringList kCaptions = {
    "一.道路交通安全法律、法规和规章", "二.交通信号",     "三.安全行车、文明驾驶基础知识",
    "四.机动车驾驶操作相关基础知识",   "五.客车专用试题", "五.货车专用试题"};

// The chapter boxes shown for a vehicle class (boxes 5 and 6 share one place): its own chapters, those of
// the small car for the subject-four class.
QList<int> visibleChapters(int car) {
    return ClassChapterNumbers(SubjectOneClassOf(car));
}
} // namespace

TFrmKm1Chapter::TFrmKm1Chapter(QWidget* parent) : QWidget(parent) {
    SetUpSelectorWindow(this, QStringLiteral("TFrmKm1Chapter"), QStringLiteral("【科目一】章节练习"),
                        QSize(460, 330));
    gbChapter1 = new QGroupBox(this);
    gbChapter1->setObjectName(QStringLiteral("gbChapter1"));
    gbChapter1->setGeometry(10, 6, 440, 190);
    for (int i = 0; i < kCaptions.size(); ++i) {
        QCheckBox* box = MakeSelectorBox(gbChapter1, QStringLiteral("cbChapterKm1_%1").arg(i + 1),
                                         kCaptions[i], SelectorBoxHint());
        box->setGeometry(16, 22 + 32 * std::min(i, 4), 410, 26);
        cbChapterKm1 << box;
    }
    lblMsg = MakeKm4NoticeLabel(this, QRect(12, 200, 436, 76));
    sbtnOrder = MakeSelectorButton(this, QStringLiteral("sbtnOrder"), QStringLiteral("顺序练习"), QString(),
                                   QRect(110, 280, 110, 34));
    sbtnRandom = MakeSelectorButton(this, QStringLiteral("sbtnRandom"), QStringLiteral("随机练习"), QString(),
                                    QRect(240, 280, 110, 34));
    connect(sbtnOrder, &QPushButton::clicked, this,
            Guarded([this]() { StartPractice(PracticeOrder::Sequential); }));
    connect(sbtnRandom, &QPushButton::clicked, this,
            Guarded([this]() { StartPractice(PracticeOrder::Random); }));
}

void TFrmKm1Chapter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFrmKm1Chapter::FormShow() {
    ClassCopy = Practice()->currentCar();
    lblMsg->setVisible(ClassCopy == kSubjectFourClass);
    LoadChapterList();
}

void TFrmKm1Chapter::LoadChapterList() {
    const QList<TitledCount> chapters = ReadChapterCounts(false);
    for (int i = 0; i < cbChapterKm1.size() && i < chapters.size(); ++i)
        cbChapterKm1[i]->setText(chapters[i].title + QStringLiteral("(") + chapters[i].count +
                                 QStringLiteral("题)"));
    for (QCheckBox* box : cbChapterKm1) {
        box->hide();
        box->setChecked(false);
    }
    for (int chapter : visibleChapters(ClassCopy))
        cbChapterKm1[chapter - 1]->show();
    setWindowTitle(Km1ClassCaption(ClassCopy, QStringLiteral("章节练习")));
}

QString TFrmKm1Chapter::PracticeStatement(PracticeOrder order) const {
    QList<int> chapters;
    for (int i = 0; i < cbChapterKm1.size(); ++i)
        if (cbChapterKm1[i]->isChecked())
            chapters << i + 1;
    return ChapterPracticeSql(kTableKm1, chapters, order);
}

void TFrmKm1Chapter::StartPractice(PracticeOrder order) {
    SwitchToKm1IfKm4(ClassCopy);
    LoadSelectorList(SelectorModeTitle(QStringLiteral("03.章节练习"), order), PracticeStatement(order));
    hide();
}
