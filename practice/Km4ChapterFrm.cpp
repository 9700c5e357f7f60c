#include "practice/Km4ChapterFrm.h"
#include "core/store/BankSchema.h"
#include "widgets/ErrorGuard.h"

#include "core/practice/BankCounts.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "practice/SelectorHelper.h"

namespace {
const QStringList kCaptions = {"一.违法行为综合判断与案例分析",          "二.安全行车常识",
                               "三.常见交通标志、标线和交警手势辨识",    "四.驾驶职业道德和文明驾驶常识",
                               "五.恶劣气象和复杂道路条件下驾驶常识",    "六.紧急情况下避险常识",
                               "七.交通事故救护及常见危险化学品处置常识"};
} // namespace

TFrmKm4Chapter::TFrmKm4Chapter(QWidget* parent) : QWidget(parent) {
    SetUpSelectorWindow(this, QStringLiteral("TFrmKm4Chapter"), QStringLiteral("【科目四】章节练习"),
                        QSize(460, 320));
    gbChapter4 = new QGroupBox(this);
    gbChapter4->setObjectName(QStringLiteral("gbChapter4"));
    gbChapter4->setGeometry(10, 6, 440, 254);
    for (int i = 0; i < kCaptions.size(); ++i) {
        QCheckBox* box = MakeSelectorBox(gbChapter4, QStringLiteral("cbChapterKm4_%1").arg(i + 1),
                                         kCaptions[i], SelectorBoxHint());
        box->setGeometry(16, 20 + 32 * i, 410, 26);
        cbChapterKm4 << box;
    }
    sbtnOrder = MakeSelectorButton(this, QStringLiteral("sbtnOrder"), QStringLiteral("顺序练习"), QString(),
                                   QRect(110, 272, 110, 34));
    sbtnRandom = MakeSelectorButton(this, QStringLiteral("sbtnRandom"), QStringLiteral("随机练习"), QString(),
                                    QRect(240, 272, 110, 34));
    connect(sbtnOrder, &QPushButton::clicked, this,
            Guarded([this]() { StartPractice(PracticeOrder::Sequential); }));
    connect(sbtnRandom, &QPushButton::clicked, this,
            Guarded([this]() { StartPractice(PracticeOrder::Random); }));
}

void TFrmKm4Chapter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFrmKm4Chapter::FormShow() {
    LoadChapterList();
}

void TFrmKm4Chapter::LoadChapterList() {
    const QList<TitledCount> chapters = ReadChapterCounts(true);
    for (int i = 0; i < cbChapterKm4.size() && i < chapters.size(); ++i)
        cbChapterKm4[i]->setText(chapters[i].title + QStringLiteral("(") + chapters[i].count +
                                 QStringLiteral("题)"));
    for (QCheckBox* box : cbChapterKm4)
        box->setChecked(false);
}

QString TFrmKm4Chapter::PracticeStatement(PracticeOrder order) const {
    QList<int> chapters;
    for (int i = 0; i < cbChapterKm4.size(); ++i)
        if (cbChapterKm4[i]->isChecked())
            chapters << i + 1;
    return ChapterPracticeSql(kTableKm4, chapters, order);
}

void TFrmKm4Chapter::StartPractice(PracticeOrder order) {
    SwitchToKm4();
    LoadSelectorList(SelectorModeTitle(QStringLiteral("03.章节练习"), order), PracticeStatement(order));
    hide();
}
