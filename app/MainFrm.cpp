#include "app/MainFrm.h"

#include "app/ClearMemoryHelper.h"
#include "app/Dialogs.h"
#include "app/Icons.h"
#include "app/IniHelper.h"
#include "app/SideBar.h"
#include "app/Skins.h"
#include "app/Windows.h"
#include "guide/SideBarFrames.h"
#include "manage/DataManagerFrm.h"
#include "practice/AnswerSheet.h"
#include "practice/BigPicFrm.h"
#include "practice/PictureBox.h"
#include "practice/Voice.h"
#include "store/BankStatements.h"
#include "store/DrvHelper.h"
#include "store/SqliteHelper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {

const QString kSequentialMark = QStringLiteral("01.顺序练习");
const QString kShowAnswer = QStringLiteral("显答案分析");
const QString kHideAnswer = QStringLiteral("隐答案分析");

QFont pixelFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry, int pixels = 0,
                    const QString& hint = QString()) {
    auto* b = named(new QPushButton(text, parent), name);
    b->setGeometry(geometry);
    if (pixels)
        b->setFont(pixelFont(pixels, true));
    b->setToolTip(hint);
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at, int pixels = 0) {
    auto* l = named(new QLabel(text, parent), name);
    if (pixels)
        l->setFont(pixelFont(pixels));
    l->move(at);
    l->adjustSize();
    return l;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, QPoint at, const QString& hint) {
    auto* box = named(new QCheckBox(text, parent), name);
    box->move(at);
    box->adjustSize();
    box->setToolTip(hint);
    return box;
}

QComboBox* dropDown(QWidget* parent, const char* name, const QStringList& items, QRect geometry,
                    const QString& hint = QString()) {
    auto* box = named(new QComboBox(parent), name);
    box->addItems(items);
    box->setGeometry(geometry);
    box->setToolTip(hint);
    box->setMaxVisibleItems(24);
    return box;
}

} // namespace

TFrmMain::TFrmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrmMain"));
    setWindowTitle(QStringLiteral("Ostrel驾考（2015年最新全国通用驾考软件）单机版  V23.2"));
    QFont base(QStringLiteral("Tahoma"));
    base.setPixelSize(11);
    setFont(base);
    resize(984, 692);
    imgLst = MakeIconList();
    createControls();
    connectEvents();
    FormCreate();
}

void TFrmMain::createControls() {
    sFrameBar1 = named(new SideBar(this), "sFrameBar1");
    sFrameBar1->setToolTip(QStringLiteral("双击最下方空白处改变宽度"));
    const QStringList captions = {"报名须知",           "选择车型",           "【科目一】理论考试",
                                  "【科目二】场内考试", "【科目三】道路考试", "【科目四】理论考试",
                                  "领驾照了",           "交通法律",           "界面风格"};
    for (int i = 0; i < captions.size(); ++i)
        sFrameBar1->addItem(captions[i], imgLst.value(6 + i));
    sFrameBar1->setFrameFactory([](int item) { return CreateSideBarFrame(item); });
    btnOpenDataManager = named(new QPushButton(QStringLiteral("打开数据管理中心")), "btnOpenDataManager");
    btnOpenDataManager->setFixedHeight(25);
    sFrameBar1->setBottomWidget(btnOpenDataManager);
    btnOpenDataManager->hide();

    gbQuestion = named(new QGroupBox(QStringLiteral("人生感悟"), this), "gbQuestion");
    gbQuestion->setFont(pixelFont(13));
    gbQuestion->installEventFilter(this);
    lblQuestion = named(new QLabel(gbQuestion), "lblQuestion");
    lblQuestion->setWordWrap(true);
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setFont(pixelFont(21));
    lblQuestion->setText(QStringLiteral("学车先学礼，驾车先守法。\n\n慢一秒平安，让一步和谐。\n\n"
                                        "路是大家的，安全是自己的。"));
    imgTest = named(new PictureBox(gbQuestion), "imgTest");
    imgTest->setGeometry(277, 56, 500, 280);
    memAnalysis = named(new QPlainTextEdit(gbQuestion), "memAnalysis");
    memAnalysis->setReadOnly(true);
    memAnalysis->setFont(pixelFont(16));
    memAnalysis->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    memAnalysis->hide();
    sgUp = named(new AnswerSheet(20, gbQuestion), "sgUp");
    createAnswerArea();

    tmAutoNext = named(new QTimer(this), "tmAutoNext");
    tmAutoNext->setInterval(1000);
    tmClearMemory = named(new QTimer(this), "tmClearMemory");
    tmClearMemory->setInterval(1000);
    tmClearMemory->start();
}

void TFrmMain::createAnswerArea() {
    gbAnswerArea = named(new QGroupBox(gbQuestion), "gbAnswerArea");
    QWidget* a = gbAnswerArea;
    Label8 = label(a, "Label8", QStringLiteral("您的答案:_________"), {99, 54});
    lblUserAnswer = label(a, "lblUserAnswer", QString(), {158, 40}, 24);
    lblUserAnswer->setMinimumWidth(60);
    imgRight = named(new QLabel(a), "imgRight");
    imgRight->setPixmap(RightMark());
    imgRight->setGeometry(205, 35, 32, 32);
    imgRight->hide();
    imgWrong = named(new QLabel(a), "imgWrong");
    imgWrong->setPixmap(WrongMark());
    imgWrong->setGeometry(205, 35, 32, 32);
    imgWrong->hide();
    lblAnswerCaption = label(a, "lblAnswerCaption", QStringLiteral("正确答案:_________"), {262, 54});
    lblAnswer = label(a, "lblAnswer", QString(), {320, 40}, 24);
    lblAnswer->setMinimumWidth(70);
    lblAnswerCaption->hide();
    lblAnswer->hide();
    sbtnSelectedOK = button(a, "sbtnSelectedOK", QStringLiteral("选好了"), {394, 22, 156, 45}, 19,
                            QStringLiteral("多选题选择完毕后点此提交答案"));
    sbtnSelectedOK->setIcon(imgLst.value(4));
    btnA = button(a, "btnA", QStringLiteral("A"), {556, 22, 50, 45}, 19);
    btnB = button(a, "btnB", QStringLiteral("B"), {610, 22, 50, 45}, 19);
    btnC = button(a, "btnC", QStringLiteral("C"), {665, 22, 50, 45}, 19);
    btnD = button(a, "btnD", QStringLiteral("D"), {720, 22, 50, 45}, 19);
    btnRight = button(a, "btnRight", QStringLiteral("对"), {665, 22, 50, 45}, 19);
    btnWrong = button(a, "btnWrong", QStringLiteral("错"), {720, 22, 50, 45}, 19);
    for (QPushButton* b : {sbtnSelectedOK, btnA, btnB, btnC, btnD, btnRight, btnWrong})
        b->hide();
    btnSetWrong = button(a, "btnSetWrong", QStringLiteral("设为错题"), {394, 74, 75, 35}, 0,
                         QStringLiteral("将此题设为易错题"));
    btnShowAnswer = button(a, "btnShowAnswer", kShowAnswer, {475, 74, 75, 35}, 0,
                           QStringLiteral("显示答案和分析（在学习模式中会一直显示答案和分析）"));
    btnPre = button(a, "btnPre", QStringLiteral("上一题"), {556, 74, 105, 35});
    btnNext = button(a, "btnNext", QStringLiteral("下一题"), {665, 74, 105, 35});
    cbFontSize = dropDown(a, "cbFontSize", FontSizeItems(), {5, 46, 76, 22});
    cbAutoNext = dropDown(
        a, "cbAutoNext", AutoNextItems(), {5, 88, 76, 22},
        QStringLiteral("学习模式：按规定的时间内自动显示下一题，点击“显答案分析”后还可以同时显示答案和分析"));
    lblAutoNext = label(a, "lblAutoNext", QString(), {86, 93}, 13);
    lblAutoNext->setFont(pixelFont(13, true));
    lblAutoNext->setMinimumWidth(14);
    lblAutoNext->hide();
    cbSound = dropDown(a, "cbSound", SoundItems(), {100, 88, 54, 22},
                       QStringLiteral("语音提示功能，提示“正确”或“错误”语音"));
    ckbAutoNext = checkBox(a, "ckbAutoNext", QStringLiteral("答对自转"), {165, 89},
                           QStringLiteral("打√表示：答对自动转到下一题"));
    ckbAutoAnswer = checkBox(a, "ckbAutoAnswer", QStringLiteral("答错显答"), {239, 89},
                             QStringLiteral("打√表示：答错自动显示答案"));
    ckbAutoAnalysis = checkBox(a, "ckbAutoAnalysis", QStringLiteral("答错显分"), {314, 89},
                               QStringLiteral("打√表示：答错自动显示分析"));
}

void TFrmMain::connectEvents() {
    connect(sFrameBar1, &SideBar::doubleClicked, this, &TFrmMain::sFrameBar1DblClick);
    connect(btnOpenDataManager, &QPushButton::clicked, this, [] { FrmDataManager->show(); });
    sgUp->onRecordCellChanging = [this](int c, int r) {
        ParseSheetCell(c, r);
        ShowQuestion();
    };
    connect(btnNext, &QPushButton::clicked, this, [this] { navigateClick(true); });
    connect(btnPre, &QPushButton::clicked, this, [this] { navigateClick(false); });
    const QList<QPair<QPushButton*, QString>> keys = {
        {btnA, "A"},      {btnB, "B"},      {btnC, "C"},           {btnD, "D"},
        {btnRight, "对"}, {btnWrong, "错"}, {sbtnSelectedOK, "OK"}};
    for (const auto& [b, key] : keys)
        connect(b, &QPushButton::clicked, this, [this, key = key] { SubmitAnswer(key); });
    connect(btnSetWrong, &QPushButton::clicked, this, [this] {
        MarkWrong(CurrentId, CurrentTable);
        btnSetWrong->setEnabled(false);
    });
    connect(btnShowAnswer, &QPushButton::clicked, this, [this] {
        const bool show = btnShowAnswer->text() == kShowAnswer;
        setAnswerShown(show, show);
        btnShowAnswer->setText(show ? kHideAnswer : kShowAnswer);
    });
    connect(cbFontSize, &QComboBox::activated, this, [this](int index) {
        WriteIniString(kIniSection, QStringLiteral("FontSize"), QString::number(index));
        applyFontItem();
    });
    connect(cbSound, &QComboBox::activated, this,
            [](int index) { WriteIniString(kIniSection, QStringLiteral("Sound"), QString::number(index)); });
    const QList<QPair<QCheckBox*, QString>> flags = {
        {ckbAutoNext, "AutoNext"}, {ckbAutoAnswer, "AutoAnswer"}, {ckbAutoAnalysis, "AutoAnalysis"}};
    for (const auto& [box, key] : flags)
        connect(box, &QCheckBox::clicked, this, [key = key](bool ticked) {
            WriteIniString(kIniSection, key, ticked ? QStringLiteral("1") : QStringLiteral("0"));
        });
    connect(cbAutoNext, &QComboBox::activated, this, [this](int index) {
        if (index == 0) {
            tmAutoNext->stop();
            lblAutoNext->hide();
            return;
        }
        lblAutoNext->setText(QString::number(index + 2));
        lblAutoNext->show();
        if (!tmAutoNext->isActive())
            tmAutoNext->start();
    });
    connect(tmAutoNext, &QTimer::timeout, this, &TFrmMain::tmAutoNextTimer);
    connect(tmClearMemory, &QTimer::timeout, this, &TFrmMain::tmClearMemoryTimer);
    connect(imgTest, &PictureBox::clicked, this, &TFrmMain::openBigPicture);
    connect(imgTest, &PictureBox::pressed, this, &TFrmMain::imgTestMouseDown);
    connect(imgTest, &PictureBox::moved, this, &TFrmMain::imgTestMouseMove);
    connect(imgTest, &PictureBox::released, this, [this] { imgTestMouseUp(); });
}

// ---- start-up ----

void TFrmMain::FormCreate() {
    const QString who = ReadIniString(kIniSection, QStringLiteral("Who"), QString()).toUpper();
    const QString accessCode = qEnvironmentVariableIsSet("OSTREL_ACCESS_CODE")
                                   ? qEnvironmentVariable("OSTREL_ACCESS_CODE").toUpper()
                                   : QStringLiteral("TAVI");
    btnOpenDataManager->setVisible(!who.isEmpty() && who == accessCode);
    // 10 s of hint display: Qt shows a tool tip until the pointer leaves, which is at least as long.
    // The hint's line breaks are written as this platform's line feeds.
    imgTest->setToolTip(QStringLiteral(
        "1、点击查看图片原图；\n\n2、移动图片可改变显示位置；\n\n3、拖动图片边框可改变大小。"));
}

void TFrmMain::FormShow() {
    ApplySkin();
    ReloadCarClass();
    LoadPracticeList(QString());
    LoadAutoNextSetting();
    LoadAutoShowSettings();
    cbSound->setCurrentIndex(ReadIniInteger(kIniSection, QStringLiteral("Sound"), 1));
    ApplyFontSize();
}

void TFrmMain::ApplySkin() {
    ApplyStoredSkin();
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}

// ---- layout ----

void TFrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSideBarAndQuestion(sFrameBar1->width() == 300 ? 300 : 185);
}

void TFrmMain::placeSideBarAndQuestion(int sideBarWidth) {
    sFrameBar1->setGeometry(0, 0, sideBarWidth, height());
    // FitSheetColumns follows through the question group's resize.
    gbQuestion->setGeometry(sideBarWidth + 8, 8, width() - sideBarWidth - 14, height() - 8);
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gbQuestion && event->type() == QEvent::Resize)
        layoutQuestionGroup();
    return QWidget::eventFilter(watched, event);
}

void TFrmMain::layoutQuestionGroup() {
    const int w = gbQuestion->width(), h = gbQuestion->height();
    const int sheetTop = h - 236 - 3;
    const int answerTop = sheetTop - 118;
    sgUp->setGeometry(2, sheetTop, w - 4, 236);
    memAnalysis->setGeometry(2, sheetTop, w - 4, 236);
    gbAnswerArea->setGeometry(2, answerTop, w - 4, 118);
    lblQuestion->setGeometry(17, 23, w - 39, std::min(308, answerTop - 25));
    if (!m_pictureMoved) // anchored right until the learner moves or resizes it
        imgTest->move(w - 785 + 277, 56);
    FitSheetColumns();
}

void TFrmMain::FitSheetColumns() {
    sgUp->fitColumns();
}

void TFrmMain::sFrameBar1DblClick() {
    placeSideBarAndQuestion(sFrameBar1->width() == 300 ? 185 : 300);
}

// ---- bank and list ----

void TFrmMain::ReloadCarClass() {
    CurrentCar = ReadIniInteger(kIniSection, QStringLiteral("Car"), 1);
    if (CurrentCar >= 1 && CurrentCar <= 4)
        CurrentTable = kTableKm1;
    else if (CurrentCar == 5)
        CurrentTable = kTableKm4;
    ResultTable row = DrvQuery(SqlText({QStringLiteral(" select * "), QStringLiteral(" from vb_CarCounter "),
                                        QStringLiteral(" where id =") + QString::number(CurrentCar)}));
    gbQuestion->setTitle(row.FieldValue(QStringLiteral("Title")) + QStringLiteral("共") +
                         row.FieldValue(QStringLiteral("Counter")) + QStringLiteral("题"));
}

void TFrmMain::SetModeTitle(const QString& modeTitle) {
    gbQuestion->setTitle(ModeTitleRemoved(gbQuestion->title()) + modeTitle);
}

void TFrmMain::LoadPracticeList(const QString& statement) {
    QString sql = statement;
    if (sql.trimmed().isEmpty()) {
        QStringList fragments = {QStringLiteral(" select id, Answer "),
                                 QStringLiteral(" from ") + CurrentTable};
        const QString chapters = ClassChapterListFragment(CurrentCar);
        if (!chapters.isEmpty())
            fragments << chapters;
        fragments << QStringLiteral(" order by ChapterID asc, id asc  ");
        sql = SqlText(fragments);
        gbQuestion->setTitle(gbQuestion->title() + QStringLiteral("「01.顺序练习」"));
    }
    ResultTable list = DrvQuery(sql);
    QuestionCount = list.RowCount();
    const QString table = CurrentTable;
    sgUp->layoutQuestions(QuestionCount, [&](int number) {
        const QString record = NewSheetRecord(number, list.FieldValue(QStringLiteral("id")), table);
        list.Next();
        return record;
    });
    const QString progressKey = QStringLiteral("LastTestIDcar") + QString::number(CurrentCar);
    const int progress = ReadIniInteger(kIniSection, progressKey, 0);
    if (gbQuestion->title().contains(kSequentialMark) && progress > 0) {
        const QString text = ClassLine(CurrentCar) + QStringLiteral("\r上次进度：顺序练习到第 ") +
                             QString::number(progress) + QStringLiteral(" 题，是否继续上次的学习？");
        if (Dialogs::Confirm(this, text)) {
            // A number past the end of the list starts at the first question.
            SelectQuestion(progress <= QuestionCount ? progress : 1);
        } else {
            WriteIniString(kIniSection, progressKey, QStringLiteral("0"));
            SelectQuestion(1);
        }
    } else {
        SelectQuestion(1);
    }
    ParseSheetCell(sgUp->recordColumn(), sgUp->recordRow());
    ShowQuestion();
}

void TFrmMain::SelectQuestion(int n) {
    const int columns = sgUp->columns();
    sgUp->selectCell((n - 1) % columns, (n - 1) / columns);
}

void TFrmMain::ParseSheetCell(int column, int row) {
    CurrentCell = sgUp->sheet()->record(column, row);
    if (CurrentCell.isEmpty())
        return;
    const SheetRecordFields fields = ParseSheetRecord(CurrentCell);
    CurrentNo = fields.number;
    CurrentId = fields.id;
    RecordedAnswer = fields.answer;
    RecordedMark = fields.mark;
    CurrentTable = fields.table;
}

void TFrmMain::StepQuestion(bool forward) {
    if (CurrentCell.isEmpty()) {
        SelectQuestion(1);
    } else {
        if (forward)
            CurrentNo = CurrentNo < QuestionCount ? CurrentNo + 1 : 1;
        else if (CurrentNo > 1)
            --CurrentNo;
        SelectQuestion(CurrentNo);
    }
    ShowQuestion();
}

void TFrmMain::navigateClick(bool forward) {
    btnShowAnswer->setText(kShowAnswer);
    setAnswerShown(false, false);
    StepQuestion(forward);
}

void TFrmMain::SaveProgress() {
    if (!gbQuestion->title().contains(kSequentialMark))
        return;
    const QString car = ReadIniString(kIniSection, QStringLiteral("Car"), QStringLiteral("1"));
    WriteIniString(kIniSection, QStringLiteral("LastTestIDcar") + car,
                   sgUp->sheet()->number(sgUp->recordColumn(), sgUp->recordRow()));
}

// ---- question display ----

void TFrmMain::setAnswerShown(bool answer, bool analysis) {
    lblAnswer->setVisible(answer);
    lblAnswerCaption->setVisible(answer);
    memAnalysis->setVisible(analysis);
}

void TFrmMain::ShowQuestion() {
    QApplication::processEvents();
    if (CurrentCell.trimmed().isEmpty())
        return;
    ResultTable record = DrvQuery(TestRecordSql(CurrentTable, CurrentId));
    if (record.RowCount() == 0)
        return;
    lblUserAnswer->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{btnA, btnB, btnC, btnD, btnRight, btnWrong, imgRight,
                                                      imgWrong, sbtnSelectedOK})
        w->hide();
    const bool shown = btnShowAnswer->text() == kHideAnswer;
    setAnswerShown(shown, shown);

    CurrentSpecialID = record.FieldValue(QStringLiteral("SpecialID"));
    CorrectAnswer = record.FieldValue(QStringLiteral("Answer"));
    const QStringList options = {
        record.FieldValue(QStringLiteral("OptionA")), record.FieldValue(QStringLiteral("OptionB")),
        record.FieldValue(QStringLiteral("OptionC")), record.FieldValue(QStringLiteral("OptionD"))};
    lblQuestion->setText(QuestionDisplayText(CurrentNo, record.FieldValue(QStringLiteral("Question")),
                                             CurrentSpecialID, options, QStringLiteral("\n")));
    gbAnswerArea->setTitle(ChapterCaption(record.FieldValue(QStringLiteral("Title")),
                                          record.FieldValue(QStringLiteral("WrongTimes"))));
    const QuestionKinds kinds = KindsOf(CurrentSpecialID);
    for (QPushButton* b : {btnA, btnB, btnC, btnD})
        b->setVisible(kinds.single || kinds.multiple);
    sbtnSelectedOK->setVisible(kinds.multiple);
    btnRight->setVisible(kinds.judgement);
    btnWrong->setVisible(kinds.judgement);
    showPicture(record);

    lblAnswer->setText(CorrectAnswer);
    lblUserAnswer->setText(RecordedAnswer);
    if (!lblUserAnswer->text().isEmpty()) {
        const bool right = lblUserAnswer->text() == lblAnswer->text();
        imgRight->setVisible(right);
        imgWrong->setVisible(!right);
    }
    memAnalysis->clear();
    memAnalysis->appendPlainText(QStringLiteral("【考题分析】"));
    memAnalysis->appendPlainText(record.FieldValue(QStringLiteral("Analysis")));
    const QString isWrong = record.FieldValue(QStringLiteral("isWrong"));
    btnSetWrong->setEnabled(isWrong == QStringLiteral("0") || isWrong.trimmed().isEmpty());
}

void TFrmMain::showPicture(const ResultTable& record) {
    const PictureKind kind = PictureKindOf(record.FieldValue(QStringLiteral("PicName")));
    // The picture column is the last one of the record (the picture row's Pic).
    const int picColumn = record.ColumnCount() - 1;
    const QByteArray bytes = kind == PictureKind::None ? QByteArray() : record.BlobStream(picColumn);
    if (kind == PictureKind::Jpeg && !bytes.isEmpty()) {
        m_stretchPictures = true;
        imgTest->setStretch(true);
        imgTest->showJpeg(bytes); // a picture the decoder rejects shows nothing
    } else if (kind == PictureKind::Gif && !bytes.isEmpty()) {
        imgTest->setStretch(m_stretchPictures);
        imgTest->showGif(bytes);
    } else {
        imgTest->clearPicture();
    }
}

void TFrmMain::ApplyFontSize() {
    int item = ReadIniInteger(kIniSection, QStringLiteral("FontSize"), 1);
    if (item < 0 || item >= cbFontSize->count())
        item = 1;
    cbFontSize->setCurrentIndex(item);
    applyFontItem();
}

// Item 0 ("字体大小") leaves the font as it is; the others carry their size in points.
void TFrmMain::applyFontItem() {
    const int size = FontSizeOfItem(cbFontSize->currentText());
    if (cbFontSize->currentIndex() > 0 && size > 0) {
        QFont font = lblQuestion->font();
        font.setPointSize(size);
        lblQuestion->setFont(font);
    }
}

// ---- answers ----

void TFrmMain::LoadAutoNextSetting() {
    ckbAutoNext->setChecked(ReadIniString(kIniSection, QStringLiteral("AutoNext"), QStringLiteral("1")) ==
                            QStringLiteral("1"));
}

void TFrmMain::LoadAutoShowSettings() {
    ckbAutoAnswer->setChecked(ReadIniString(kIniSection, QStringLiteral("AutoAnswer"), QStringLiteral("1")) ==
                              QStringLiteral("1"));
    ckbAutoAnalysis->setChecked(ReadIniString(kIniSection, QStringLiteral("AutoAnalysis"),
                                              QStringLiteral("1")) == QStringLiteral("1"));
}

void TFrmMain::SubmitAnswer(const QString& key) {
    SaveProgress();
    const AnswerKind kind = JudgingKind(CurrentSpecialID);
    lblUserAnswer->setText(ComposeAnswer(kind, lblUserAnswer->text(), key));
    lblUserAnswer->adjustSize();
    const bool right = lblUserAnswer->text() == lblAnswer->text();
    if (KeyGivesVerdict(kind, key)) {
        imgRight->setVisible(right);
        imgWrong->setVisible(!right);
    }
    if (kind == AnswerKind::Multiple && key != QStringLiteral("OK"))
        return;
    const QString newAnswer = lblUserAnswer->text();
    QString newMark;
    if (right) {
        newMark = QStringLiteral("1");
        setAnswerShown(false, false);
        btnShowAnswer->setText(kShowAnswer);
        if (AutoSetIsWrongFalse)
            UnmarkWrong(CurrentId, CurrentTable);
    } else {
        newMark = QStringLiteral("0");
        lblAnswer->setVisible(ckbAutoAnswer->isChecked());
        lblAnswerCaption->setVisible(ckbAutoAnswer->isChecked());
        memAnalysis->setVisible(ckbAutoAnalysis->isChecked());
        btnShowAnswer->setText(ckbAutoAnalysis->isChecked() ? kHideAnswer : kShowAnswer);
        btnSetWrong->setEnabled(false);
        MarkWrong(CurrentId, CurrentTable);
        IncWrongTimes(CurrentId, CurrentTable);
    }
    PlayVoice(cbSound->currentIndex(), right);
    CurrentCell = RecordWithAnswer(CurrentCell, RecordedAnswer, RecordedMark, newAnswer, newMark);
    sgUp->setCurrentRecord(CurrentCell);
    if (right && ckbAutoNext->isChecked())
        StepQuestion(true);
    ParseSheetCell(sgUp->recordColumn(), sgUp->recordRow());
    sgUp->viewport()->update();
}

void TFrmMain::tmAutoNextTimer() {
    const int a = lblAutoNext->text().toInt();
    lblAutoNext->setText(QString::number(a - 1));
    if (a == 0) {
        StepQuestion(true);
        lblAutoNext->setText(QString::number(cbAutoNext->currentIndex() + 2));
    }
}

void TFrmMain::tmClearMemoryTimer() {
    if (--ClearMemoryCountdown == 0) {
        ClearMemory();
        ClearMemoryCountdown = 10;
    }
}

// ---- picture viewer ----

void TFrmMain::openBigPicture() {
    if (!imgTest->hasPicture())
        return;
    FrmBigPic->OpenPicture(imgTest->currentImage(), 0, 30);
}

void TFrmMain::imgTestMouseDown(QPoint pos) {
    m_dragging = true;
    m_down = pos;
}

void TFrmMain::imgTestMouseUp() {
    m_dragging = false;
}

void TFrmMain::imgTestMouseMove(QPoint pos) {
    const PictureCursor cursor = PictureCursorAt(pos.x(), pos.y(), imgTest->width(), imgTest->height());
    static const Qt::CursorShape shapes[] = {Qt::SizeAllCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeBDiagCursor};
    imgTest->setCursor(shapes[int(cursor)]);
    if (!m_dragging)
        return;
    imgTest->setGeometry(DraggedPicture(imgTest->geometry(), cursor, pos.x(), pos.y(), m_down, size()));
    m_pictureMoved = true;
}
