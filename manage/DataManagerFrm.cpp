#include "manage/DataManagerFrm.h"

#include "core/manage/ManageStatements.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"
#include "manage/DataGuideModifyFrm.h"
#include "manage/DataModifyFrm.h"
#include "manage/DataUpdateFrm.h"
#include "manage/SGridHelper.h"
#include "widgets/Controls.h"
#include "widgets/ErrorGuard.h"
#include "widgets/SpecialCounts.h"
#include "widgets/TopicBoxes.h"
#include "widgets/WindowRegistry.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int kKeywordMaxLength = 200;
const QString kBoxHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");
const QString kChapterViewKm1 = QStringLiteral("vb_Chapter_Km1");
const QString kChapterViewKm4 = QStringLiteral("vb_Chapter_Km4");

const QStringList kChapterCaptionsKm1 = {
    "一.道路交通安全法律、法规和规章", "二.交通信号",     "三.安全行车、文明驾驶基础知识",
    "四.机动车驾驶操作相关基础知识",   "五.客车专用试题", "五.货车专用试题"};
const QStringList kChapterCaptionsKm4 = {
    "一.违法行为综合判断与案例分析",          "二.安全行车常识",
    "三.常见交通标志、标线和交警手势辨识",    "四.驾驶职业道德和文明驾驶常识",
    "五.恶劣气象和复杂道路条件下驾驶常识",    "六.紧急情况下避险常识",
    "七.交通事故救护及常见危险化学品处置常识"};

QList<int> tickedChapters(const QList<QCheckBox*>& boxes) {
    QList<int> chapters;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            chapters << i + 1;
    return chapters;
}

// Filter boxes stand one text line apart, so that the result grid keeps room for its rows.
void setLineHeight(QCheckBox* box) {
    box->setFixedHeight(box->fontMetrics().height() + 4);
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace

TFrmDataManager::TFrmDataManager(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFrmDataManager"));
    setWindowTitle(
        QStringLiteral("数据管理中心（关于动画题，用Total Video Converter转换成XVID Avi格式文件是最小的）"));
    btnUpdateTest = MakeButton(this, "btnUpdateTest", QStringLiteral("打开升级题库窗口"), QRect());
    tabPages = Named(new QTabWidget(this), "PageControl1");
    pageQuestions = makeQuestionPage();
    pageImport = makeImportPage();
    pageExport = makeExportPage();
    pageGuides = makeGuidePage();
    pageBackups = makeBackupPage();
    tabPages->addTab(pageQuestions, QStringLiteral("试题管理"));
    tabPages->addTab(pageImport, QStringLiteral("导入数据"));
    tabPages->addTab(pageExport, QStringLiteral("导出EXCEL"));
    tabPages->addTab(pageGuides, QStringLiteral("指导信息管理"));
    tabPages->addTab(pageBackups, QStringLiteral("备份与恢复"));
    tabPages->setCurrentWidget(pageImport);

    auto* top = new QHBoxLayout;
    top->addWidget(btnUpdateTest);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(tabPages, 1);
    resize(684, 562);
    centreOnScreen(this);

    for (QPushButton* button : findChildren<QPushButton*>())
        KeepRoomForText(button);
    connect(btnUpdateTest, &QPushButton::clicked, this, Guarded([this] { btnUpdateTestClick(); }));
    FormCreate();
}

QWidget* TFrmDataManager::makeQuestionPage() {
    auto* page = Named(new QWidget, "TabSheet1");
    auto* lblOperation = MakeLabel(page, "sLabel1", QStringLiteral("当前操作:"), QPoint());
    rbtnKm1 = Named(new QRadioButton(QStringLiteral("【科目一】"), page), "rbtnKm1");
    rbtnKm4 = Named(new QRadioButton(QStringLiteral("【科目四】"), page), "rbtnKm4");
    rbtnKm1->setChecked(true);
    auto* lblTotalCaption = MakeLabel(page, "sLabel2", QStringLiteral("当前总记录:"), QPoint());
    lblTotalTest = MakeLabel(page, "lblTotalTest", QStringLiteral("0"), QPoint());
    lblTotalTest->setMinimumWidth(40);
    edKeyword = Named(new QLineEdit(page), "edKeyword");
    edKeyword->setMaxLength(kKeywordMaxLength); // a pasted page would make a statement SQLite refuses
    edKeyword->setToolTip(QStringLiteral("仅搜索提问内容"));
    edKeyword->setPlaceholderText(QStringLiteral("仅搜索提问内容"));
    btnSearch = MakeButton(page, "btnSearch", QStringLiteral("搜索"), QRect(), 0, kBoxHint);

    gbChapterKm1 = makeChapterGroup("gbChapterKm1", QStringLiteral("章节分类【科目一】"), "cbChapterKm1_",
                                    kChapterCaptionsKm1, cbChapterKm1);
    gbChapterKm4 = makeChapterGroup("gbChapterKm4", QStringLiteral("章节分类【科目四】"), "cbChapterKm4_",
                                    kChapterCaptionsKm4, cbChapterKm4);
    gbSpecial = Named(new QGroupBox(QStringLiteral("专项分类【科目一、四】（和章节分类独立显示）"), page),
                      "gbSpecial");
    cbSpecial = MakeTopicBoxes(gbSpecial, QStringLiteral("R.灯光题"), kBoxHint);
    for (QCheckBox* box : cbSpecial)
        setLineHeight(box);
    QGridLayout* topicGrid = TopicBoxGrid(cbSpecial, 5);
    topicGrid->setContentsMargins(8, 2, 8, 4);
    topicGrid->setVerticalSpacing(0);
    gbSpecial->setLayout(topicGrid);
    btnShowModifyFrm = MakeButton(page, "btnShowModifyFrm", QStringLiteral("显示修改窗口"), QRect());
    sg = MakeStringGrid(page, "sg", {"id", "ChapterID", "SpecialID", "Question", "PicName", "Answer"},
                        {40, 120, 80, 240, 80, 60}, true);

    auto* subjectRow = new QHBoxLayout;
    subjectRow->addWidget(lblOperation);
    subjectRow->addWidget(rbtnKm1);
    subjectRow->addWidget(rbtnKm4);
    subjectRow->addSpacing(12);
    subjectRow->addWidget(lblTotalCaption);
    subjectRow->addWidget(lblTotalTest);
    subjectRow->addStretch();
    subjectRow->addWidget(edKeyword, 1);
    subjectRow->addWidget(btnSearch);
    subjectRow->addWidget(btnShowModifyFrm);
    auto* chapterRow = new QHBoxLayout;
    chapterRow->addWidget(gbChapterKm1, 1);
    chapterRow->addWidget(gbChapterKm4, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(subjectRow);
    layout->addLayout(chapterRow);
    layout->addWidget(gbSpecial);
    layout->addWidget(sg, 1);

    // The keyboard visits the controls as they sit: top row, chapters, topics, grid.
    QList<QWidget*> tabOrder = {rbtnKm1, rbtnKm4, edKeyword, btnSearch, btnShowModifyFrm};
    for (QCheckBox* box : cbChapterKm1 + cbChapterKm4)
        tabOrder << box;
    for (QCheckBox* box : TopicBoxesInBoxOrder(cbSpecial))
        tabOrder << box;
    tabOrder << sg;
    ChainTabOrder(tabOrder);

    connect(rbtnKm1, &QRadioButton::clicked, this, Guarded([this] { rbtnKm1Click(); }));
    connect(rbtnKm4, &QRadioButton::clicked, this, Guarded([this] { rbtnKm4Click(); }));
    connect(btnSearch, &QPushButton::clicked, this, Guarded([this] { btnSearchClick(); }));
    connect(edKeyword, &QLineEdit::returnPressed, this, Guarded([this] { btnSearchClick(); }));
    for (QCheckBox* box : cbChapterKm1 + cbChapterKm4)
        connect(box, &QCheckBox::clicked, this, Guarded([this] { CBChapterShow_Click(); }));
    for (QCheckBox* box : cbSpecial)
        connect(box, &QCheckBox::clicked, this, Guarded([this] { CBSpecialShow_Click(); }));
    connect(btnShowModifyFrm, &QPushButton::clicked, this, Guarded([this] { btnShowModifyFrmClick(); }));
    connect(sg, &QTableWidget::cellDoubleClicked, this, Guarded([this] { btnShowModifyFrmClick(); }));
    return page;
}

QGroupBox* TFrmDataManager::makeChapterGroup(const char* name, const QString& title, const char* boxPrefix,
                                             const QStringList& captions, QList<QCheckBox*>& boxes) {
    auto* group = Named(new QGroupBox(title), name);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 2, 8, 4);
    column->setSpacing(0);
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i], group);
        box->setObjectName(QString::fromLatin1(boxPrefix) + QString::number(i + 1));
        box->setToolTip(kBoxHint);
        setLineHeight(box);
        column->addWidget(box);
        boxes << box;
    }
    column->addStretch();
    return group;
}

QWidget* TFrmDataManager::makeGuidePage() {
    auto* page = Named(new QWidget, "TabSheet4");
    cbGuide =
        MakeDropDown(page, "cbGuide",
                     {"报名须知", "科目一", "科目二", "科目三", "科目四", "领驾照了", "交通法律"}, QRect());
    cbGuide->setCurrentIndex(0);
    // Room for the longest item and the arrow, whatever the skin's padding.
    cbGuide->setMinimumWidth(cbGuide->fontMetrics().horizontalAdvance(QStringLiteral("指导信息管理")) + 48);
    btnOpenDataGuideModify =
        MakeButton(page, "btnOpenDataGuideModify", QStringLiteral("打开修改窗口"), QRect());
    sgGuide = MakeStringGrid(page, "sgGuide", {"ID", "标题"}, {40, 600}, false);
    auto* row = new QHBoxLayout;
    row->addWidget(cbGuide);
    row->addWidget(btnOpenDataGuideModify);
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(row);
    layout->addWidget(sgGuide, 1);

    connect(cbGuide, &QComboBox::activated, this, Guarded([this] { cbGuideSelect(); }));
    connect(btnOpenDataGuideModify, &QPushButton::clicked, this,
            Guarded([this] { btnOpenDataGuideModifyClick(); }));
    connect(sgGuide, &QTableWidget::cellDoubleClicked, this, Guarded([this] { sgGuideDblClick(); }));
    return page;
}

void TFrmDataManager::FormCreate() {
    // The grids' header rows are written once, by MakeStringGrid; the data rows start empty.
    SetGridRowCount(sg, 1);
    SetGridRowCount(sgExport, 1);
    SetGridRowCount(sgGuide, 1);
}

void TFrmDataManager::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // a window brought back from the task bar is not shown anew
    Guarded([this] { FormShow(); })();
}

void TFrmDataManager::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Guarded([this] { FormClose(); })();
}

void TFrmDataManager::FormShow() {
    LoadChapterCaptions(kChapterViewKm1);
    LoadChapterCaptions(kChapterViewKm4);
    LoadGuideList();
    LoadBackupList();
}

void TFrmDataManager::FormClose() {
    if (rbtnKm1->isChecked())
        return;
    rbtnKm1->setChecked(true);
    rbtnKm1Click();
}

QString TFrmDataManager::SelectedTable() const {
    return rbtnKm1->isChecked() ? kTableKm1 : kTableKm4;
}

void TFrmDataManager::rbtnKm1Click() {
    FillSpecialCounts(0, cbSpecial);
}

void TFrmDataManager::rbtnKm4Click() {
    FillSpecialCounts(kSubjectFourClass, cbSpecial);
}

void TFrmDataManager::showResult(ResultTable& rows) {
    lblTotalTest->setText(QString::number(rows.RowCount()));
    FillGridFromTable(sg, rows, 0, 1);
}

void TFrmDataManager::runBrowse(const QString& sql) {
    m_gridTable = SelectedTable();
    ResultTable rows = DrvQuery(sql);
    showResult(rows);
}

void TFrmDataManager::btnSearchClick() {
    QCoreApplication::processEvents();
    runBrowse(BrowseSearchSql(SelectedTable(), edKeyword->text()));
}

void TFrmDataManager::CBChapterShow_Click() {
    const QList<QCheckBox*>& boxes = rbtnKm1->isChecked() ? cbChapterKm1 : cbChapterKm4;
    runBrowse(BrowseChapterSql(SelectedTable(), tickedChapters(boxes)));
}

void TFrmDataManager::CBSpecialShow_Click() {
    const QString sql = BrowseTopicSql(SelectedTable(), TickedTopics(cbSpecial));
    if (sql.isEmpty()) {
        SetGridRowCount(sg, 1);
        lblTotalTest->setText(QStringLiteral("0"));
        return;
    }
    runBrowse(sql);
}

std::optional<qint64> TFrmDataManager::selectedQuestionId() const {
    const QModelIndexList rows = sg->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return WholeNumber(GridCell(sg, 0, rows.first().row() + 1));
}

void TFrmDataManager::btnShowModifyFrmClick() {
    if (const std::optional<qint64> id = selectedQuestionId()) {
        FrmDataModify->OpenQuestion(m_gridTable, *id);
        return;
    }
    FrmDataModify->show();
    FrmDataModify->raise();
    FrmDataModify->activateWindow();
}

void TFrmDataManager::btnUpdateTestClick() {
    FrmDataUpdate->show();
    FrmDataUpdate->raise();
}

void TFrmDataManager::LoadChapterCaptions(const QString& viewName) {
    const QList<TitledCount> captions = ReadChapterCaptions(viewName);
    const QList<QCheckBox*>& boxes = viewName == kChapterViewKm1 ? cbChapterKm1 : cbChapterKm4;
    for (int i = 0; i < boxes.size() && i < captions.size(); ++i)
        boxes[i]->setText(ChapterCaptionText(captions[i].title, captions[i].count));
}

void TFrmDataManager::LoadGuideList() {
    ResultTable rows = DrvQuery(GuideListSql(GuideTableAt(cbGuide->currentIndex())));
    FillGridFromTable(sgGuide, rows, 0, 1);
}

void TFrmDataManager::cbGuideSelect() {
    LoadGuideList();
}

void TFrmDataManager::btnOpenDataGuideModifyClick() {
    FrmDataGuideModify->GuideTable = GuideTableAt(cbGuide->currentIndex());
    FrmDataGuideModify->show();
    FrmDataGuideModify->raise();
    FrmDataGuideModify->activateWindow();
}

void TFrmDataManager::sgGuideDblClick() {
    const int row = sgGuide->currentRow();
    FrmDataGuideModify->GuideId = row < 0 ? QString() : GridCell(sgGuide, 0, row + 1);
    FrmDataGuideModify->GuideTable = GuideTableAt(cbGuide->currentIndex());
    FrmDataGuideModify->LoadArticle();
    FrmDataGuideModify->show();
    FrmDataGuideModify->raise();
    FrmDataGuideModify->activateWindow();
}
