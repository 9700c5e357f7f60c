#include "practice/PracticePanel.h"

#include "core/practice/AnswerRules.h"
#include "core/practice/BankCounts.h"
#include "core/practice/PictureGeometry.h"
#include "core/practice/PracticeStatements.h"
#include "core/practice/QuestionRecord.h"
#include "core/practice/QuestionText.h"
#include "core/practice/SheetRecord.h"
#include "core/progress/ProgressStore.h"
#include "core/settings/IniHelper.h"
#include "core/store/BankSchema.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "widgets/AnswerKeyFilter.h"
#include "widgets/AnswerSheet.h"
#include "widgets/BigPicFrm.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/Icons.h"
#include "widgets/LearnerProgress.h"
#include "widgets/PictureBox.h"
#include "widgets/Voice.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QScrollBar>

namespace {

const QString kSequentialMark = QStringLiteral("01.顺序练习");
const QString kSequentialTitle = QStringLiteral("「01.顺序练习」");
const QString kShowAnswer = QStringLiteral("显答案分析");
const QString kHideAnswer = QStringLiteral("隐答案分析");

// Design geometry of the group: the sheet at the bottom, the answer area above it.
constexpr int kSheetHeight = 236;
constexpr int kAnswerAreaHeight = 118;
constexpr int kQuestionLeft = 17;
constexpr int kQuestionTop = 23;
constexpr int kTextGapBesidePicture = 8;
constexpr int kNarrowestQuestionText = 120;
constexpr int kQuestionDesignHeight = 308;
// The picture may reach over the answer group's top band, which holds no control.
constexpr int kPictureOverAnswerArea = 20;
const QSize kPictureDesignSize(500, 280);
// Where the right or wrong mark sits after a one-letter answer.
constexpr int kVerdictMarkLeft = 205;
// The progress line under the answer area's title, left of the answer buttons.
const QPoint kProgressAt(8, 21);

} // namespace

PracticePanel::PracticePanel(QWidget* parent)
    : QGroupBox(QStringLiteral("人生感悟"), parent), SheetQuestions(AnswerSheet::SelectOrder::RowFirst) {
    setObjectName(QStringLiteral("gbQuestion"));
    setFont(PixelFont(13));
    createControls();
    connectEvents();
    // The hint's line breaks are written as this platform's line feeds.
    imgTest->setToolTip(QStringLiteral(
        "1、点击查看图片原图；\n\n2、移动图片可改变显示位置；\n\n3、拖动图片边框可改变大小。"));
}

void PracticePanel::createControls() {
    questionArea = Named(new QScrollArea(this), "questionArea");
    questionArea->setFrameShape(QFrame::NoFrame);
    questionArea->setWidgetResizable(true);
    questionArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    questionArea->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    lblQuestion = Named(new QLabel, "lblQuestion");
    lblQuestion->setWordWrap(true);
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setFont(PixelFont(21));
    lblQuestion->setText(QStringLiteral("学车先学礼，驾车先守法。\n\n慢一秒平安，让一步和谐。\n\n"
                                        "路是大家的，安全是自己的。"));
    questionArea->setWidget(lblQuestion);
    imgTest = Named(new PictureBox(this), "imgTest");
    imgTest->setGeometry(QRect(QPoint(277, 56), kPictureDesignSize));
    sgUp = Named(new AnswerSheet(20, this), "sgUp");
    // Made after the sheet so that, when shown, it lies over the sheet.
    memAnalysis = Named(new QPlainTextEdit(this), "memAnalysis");
    memAnalysis->setReadOnly(true);
    memAnalysis->setFont(PixelFont(16));
    memAnalysis->setProperty("paper", true); // white reading paper, black in the high-contrast skin
    memAnalysis->hide();
    createAnswerArea();

    btnStar = MakeButton(this, "btnStar", QStringLiteral("收藏"), {0, 0, 84, 22}, 0,
                         QStringLiteral("收藏本题，在“收藏练习”中再练"));
    btnStar->setCheckable(true);
    btnStar->setEnabled(false);
    tmAutoNext = Named(new QTimer(this), "tmAutoNext");
    tmAutoNext->setInterval(1000);
}

void PracticePanel::createAnswerArea() {
    gbAnswerArea = Named(new QGroupBox(this), "gbAnswerArea");
    QWidget* a = gbAnswerArea;
    lblProgress = MakeLabel(a, "lblProgress", QString(), kProgressAt);
    // Room for the longest line a bank gives: four-digit counts and 100%.
    lblProgress->setFixedSize(
        lblProgress->fontMetrics().horizontalAdvance(PracticeProgressText(8888, 8888, {8888, 8888})) + 4,
        lblProgress->fontMetrics().height() + 2);
    lblUserAnswerCaption = MakeLabel(a, "Label8", QStringLiteral("您的答案:_________"), {99, 54});
    lblUserAnswer = MakeLabel(a, "lblUserAnswer", QString(), {158, 40}, 24);
    imgRight = Named(new QLabel(a), "imgRight");
    imgRight->setPixmap(RightMark());
    imgRight->setGeometry(205, 40, 32, 32);
    imgRight->hide();
    imgWrong = Named(new QLabel(a), "imgWrong");
    imgWrong->setPixmap(WrongMark());
    imgWrong->setGeometry(205, 40, 32, 32);
    imgWrong->hide();
    lblAnswerCaption = MakeLabel(a, "lblAnswerCaption", QStringLiteral("正确答案:_________"), {262, 54});
    lblAnswer = MakeLabel(a, "lblAnswer", QString(), {320, 40}, 24);
    lblAnswer->setMinimumWidth(70);
    lblAnswerCaption->hide();
    lblAnswer->hide();
    sbtnSelectedOK = MakeButton(a, "sbtnSelectedOK", QStringLiteral("选好了"), {394, 22, 156, 45}, 19,
                                QStringLiteral("多选题选择完毕后点此提交答案"));
    sbtnSelectedOK->setIcon(MakeIconList().value(4));
    btnA = MakeButton(a, "btnA", QStringLiteral("A"), {556, 22, 50, 45}, 19);
    btnB = MakeButton(a, "btnB", QStringLiteral("B"), {610, 22, 50, 45}, 19);
    btnC = MakeButton(a, "btnC", QStringLiteral("C"), {665, 22, 50, 45}, 19);
    btnD = MakeButton(a, "btnD", QStringLiteral("D"), {720, 22, 50, 45}, 19);
    btnRight = MakeButton(a, "btnRight", QStringLiteral("对"), {665, 22, 50, 45}, 19);
    btnWrong = MakeButton(a, "btnWrong", QStringLiteral("错"), {720, 22, 50, 45}, 19);
    m_answerButtons = {btnA, btnB, btnC, btnD, btnRight, btnWrong, sbtnSelectedOK};
    // On the title line, right, beside 收藏 (placed with it in layoutControls).
    m_readAloud = MakeReadAloudControls(this, {0, 0, 52, 22}, {0, 2}, [this] { return lblQuestion->text(); });
    m_answerButtons.hideAll();
    // The two small buttons are wide enough for their texts at every font item.
    btnSetWrong = MakeButton(a, "btnSetWrong", QStringLiteral("设为错题"), {394, 74, 75, 35}, 0,
                             QStringLiteral("将此题设为易错题"));
    btnShowAnswer = MakeButton(a, "btnShowAnswer", kShowAnswer, {472, 74, 81, 35}, 0,
                               QStringLiteral("显示答案和分析（在学习模式中会一直显示答案和分析）"));
    btnPre = MakeButton(a, "btnPre", QStringLiteral("上一题"), {556, 74, 105, 35});
    btnNext = MakeButton(a, "btnNext", QStringLiteral("下一题"), {665, 74, 105, 35});
    cbFontSize = MakeDropDown(a, "cbFontSize", FontSizeItems(), {5, 46, 82, 22});
    cbAutoNext = MakeDropDown(
        a, "cbAutoNext", AutoNextItems(), {5, 88, 80, 22},
        QStringLiteral("学习模式：按规定的时间内自动显示下一题，点击“显答案分析”后还可以同时显示答案和分析"));
    lblAutoNext = MakeLabel(a, "lblAutoNext", QString(), {86, 93}, 13);
    lblAutoNext->setFont(PixelFont(13, true));
    lblAutoNext->setGeometry(86, 91, 18, 17); // room for "25"
    lblAutoNext->setAlignment(Qt::AlignCenter);
    lblAutoNext->hide();
    cbSound = MakeDropDown(a, "cbSound", SoundItems(), {105, 88, 56, 22},
                           QStringLiteral("语音提示功能，提示“正确”或“错误”语音"));
    ckbAutoNext = MakeCheckBox(a, "ckbAutoNext", QStringLiteral("答对自转"), {165, 89},
                               QStringLiteral("打√表示：答对自动转到下一题"));
    ckbAutoAnswer = MakeCheckBox(a, "ckbAutoAnswer", QStringLiteral("答错显答"), {239, 89},
                                 QStringLiteral("打√表示：答错自动显示答案"));
    ckbAutoAnalysis = MakeCheckBox(a, "ckbAutoAnalysis", QStringLiteral("答错显分"), {314, 89},
                                   QStringLiteral("打√表示：答错自动显示分析"));
}

void PracticePanel::connectEvents() {
    attachSheet(sgUp);
    connect(btnNext, &QPushButton::clicked, this, Guarded([this] { navigateClick(true); }));
    connect(btnPre, &QPushButton::clicked, this, Guarded([this] { navigateClick(false); }));
    connect(btnStar, &QPushButton::clicked, this, Guarded([this] { starClick(); }));
    m_answerButtons.connectKeys(this, [this](const QString& key) { SubmitAnswer(key); });
    connect(btnSetWrong, &QPushButton::clicked, this, Guarded([this] {
                MarkWrong(CurrentId, CurrentTable);
                btnSetWrong->setEnabled(false);
            }));
    connect(btnShowAnswer, &QPushButton::clicked, this, [this] {
        const bool open = !m_answerOpened;
        setAnswerShown(open, open);
        setAnswerOpened(open);
    });
    connect(cbFontSize, &QComboBox::activated, this, [this](int index) {
        WriteIniString(kIniSection, QStringLiteral("FontSize"), QString::number(index));
        applyFontItem();
    });
    connect(cbSound, &QComboBox::activated, this,
            [](int index) { WriteIniString(kIniSection, QStringLiteral("Sound"), QString::number(index)); });
    // After a choice the keys answer again instead of changing the drop-down.
    for (QComboBox* box : {cbFontSize, cbAutoNext, cbSound})
        connect(box, &QComboBox::activated, this, &PracticePanel::focusAnswerSheet);
    const QList<QPair<QCheckBox*, QString>> flags = {
        {ckbAutoNext, kAutoNextKey}, {ckbAutoAnswer, "AutoAnswer"}, {ckbAutoAnalysis, "AutoAnalysis"}};
    for (const auto& [box, key] : flags)
        connect(box, &QCheckBox::clicked, this,
                [key = key](bool ticked) { WriteIniSwitch(kIniSection, key, ticked); });
    connect(cbAutoNext, &QComboBox::activated, this, [this](int index) {
        if (index == 0) {
            tmAutoNext->stop();
            lblAutoNext->hide();
            return;
        }
        showAutoNextLeft(index + 2);
        lblAutoNext->show();
        if (!tmAutoNext->isActive())
            tmAutoNext->start();
    });
    connect(tmAutoNext, &QTimer::timeout, this, Guarded([this] { tmAutoNextTimer(); }));
    connect(imgTest, &PictureBox::clicked, this, &PracticePanel::openBigPicture);
    connect(imgTest, &PictureBox::pressed, this, &PracticePanel::imgTestMouseDown);
    connect(imgTest, &PictureBox::moved, this, &PracticePanel::imgTestMouseMove);
    connect(imgTest, &PictureBox::released, this, [this] { imgTestMouseUp(); });
    bindAnswerKeys();
}

void PracticePanel::bindAnswerKeys() {
    AnswerKeyFilter* keys = m_answerButtons.bindKeyboard(
        window(), [this] { return KindsOf(CurrentSpecialID); }, btnPre, btnNext, m_readAloud.btnReadAloud);
    keys->bind(AnswerButton::Star, btnStar);
}

void PracticePanel::focusAnswerSheet() {
    sgUp->setFocus(Qt::OtherFocusReason);
}

void PracticePanel::ShowSettings() {
    LoadAutoNextSetting();
    LoadAutoShowSettings();
    cbSound->setCurrentIndex(ReadIniInteger(kIniSection, QStringLiteral("Sound"), 1));
    ApplyFontSize();
}

// ---- layout ----

void PracticePanel::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    layoutControls();
}

void PracticePanel::layoutControls() {
    const int w = width(), h = height();
    const int sheetTop = h - kSheetHeight - 3;
    const int answerTop = sheetTop - kAnswerAreaHeight;
    sgUp->setGeometry(2, sheetTop, w - 4, kSheetHeight);
    memAnalysis->setGeometry(2, sheetTop, w - 4, kSheetHeight);
    gbAnswerArea->setGeometry(2, answerTop, w - 4, kAnswerAreaHeight);
    btnStar->move(w - btnStar->width() - 8, 0); // on the title line, right
    QPushButton* read = m_readAloud.btnReadAloud;
    read->move(btnStar->x() - read->width() - 6, 0);
    m_readAloud.ckbAutoRead->move(read->x() - m_readAloud.ckbAutoRead->sizeHint().width() - 6, 2);
    if (!m_pictureMoved) // anchored right until the learner moves or resizes it; lower on a low window
        imgTest->setGeometry(
            QuestionPictureBox({w - 785 + 277, 56}, kPictureDesignSize, answerTop + kPictureOverAnswerArea));
    fitQuestionText();
    FitSheetColumns();
}

// The text uses the full width, or the space left of a shown picture so that no line lies under it. It keeps
// its design height unless it needs more (a large font item): then it takes the room down to the answer
// area, and only a text longer than that scrolls.
void PracticePanel::fitQuestionText() {
    const int answerTop = height() - kSheetHeight - 3 - kAnswerAreaHeight;
    const int room = answerTop - 25;
    const int design = std::min(kQuestionDesignHeight, room);
    int right = width() - 22;
    const QRect picture = imgTest->geometry();
    const bool pictureBesideText = imgTest->hasPicture() && picture.top() < kQuestionTop + room &&
                                   picture.bottom() > kQuestionTop && picture.right() > kQuestionLeft;
    if (pictureBesideText)
        right = std::min(right, picture.left() - kTextGapBesidePicture);
    const int width = std::max(kNarrowestQuestionText, right - kQuestionLeft);
    const int needed =
        lblQuestion->heightForWidth(width - questionArea->verticalScrollBar()->sizeHint().width());
    questionArea->setGeometry(kQuestionLeft, kQuestionTop, width, needed > design ? room : design);
}

void PracticePanel::FitSheetColumns() {
    sgUp->fitColumns();
}

// ---- bank and list ----

void PracticePanel::ReloadCarClass() {
    // A class outside 1 … 5 (a hand-edited or unreadable setting) counts as the small car.
    CurrentCar = KnownClassOrSmallCar(ReadIniInteger(kIniSection, QStringLiteral("Car"), kSmallCarClass));
    CurrentTable = ClassTable(CurrentCar);
    const TitledCount bank = ReadClassCounter(CurrentCar);
    setTitle(bank.title + QStringLiteral("共") + bank.count + QStringLiteral("题"));
    m_modeTitle.clear(); // the caption names the class alone until a list is started
    emit PracticeChanges()->changed();
}

int PracticePanel::loadedMode() const {
    return PracticeModeOfCaption(m_modeTitle);
}

bool PracticePanel::sequentialListLoaded() const {
    return m_modeTitle.contains(kSequentialMark);
}

void PracticePanel::SetModeTitle(const QString& modeTitle) {
    setTitle(ModeTitleRemoved(title()) + modeTitle);
    m_modeTitle = modeTitle;
}

void PracticePanel::startList(const QString& statement, const QString& modeTitle) {
    if (!modeTitle.isEmpty())
        SetModeTitle(modeTitle);
    LoadPracticeList(statement);
}

void PracticePanel::LoadPracticeList(const QString& statement) {
    QString sql = statement;
    if (sql.trimmed().isEmpty()) {
        sql = SequentialPracticeSql(CurrentCar, CurrentTable);
        setTitle(title() + kSequentialTitle);
        m_modeTitle += kSequentialTitle;
    }
    fillSheet(ReadListIds(sql), CurrentTable);
    const QString progressKey = QStringLiteral("LastTestIDcar") + QString::number(CurrentCar);
    const int progress = ReadIniInteger(kIniSection, progressKey, 0);
    if (sequentialListLoaded() && progress > QuestionCount) {
        // The list became shorter (a restored copy of the bank, questions deleted): the saved number names
        // another question now, or none, so the list starts at its first question.
        WriteIniString(kIniSection, progressKey, QStringLiteral("0"));
        SelectQuestion(1);
    } else if (sequentialListLoaded() && progress > 0) {
        const QString text = ClassLine(CurrentCar) + QStringLiteral("\r上次进度：顺序练习到第 ") +
                             QString::number(progress) + QStringLiteral(" 题，是否继续上次的学习？");
        if (Dialogs::Confirm(window(), text)) {
            SelectQuestion(progress);
        } else {
            WriteIniString(kIniSection, progressKey, QStringLiteral("0"));
            SelectQuestion(1);
        }
    } else {
        SelectQuestion(1);
    }
    parseCurrentCell();
    ShowQuestion();
    updateProgress(); // also for an empty list, which shows no question
    emit PracticeChanges()->changed();
}

void PracticePanel::updateProgress() {
    lblProgress->setText(PracticeProgressText(CurrentNo, QuestionCount, TallySheet(sgUp->recordsInOrder())));
}

void PracticePanel::navigateClick(bool forward) {
    setAnswerOpened(false);
    setAnswerShown(false, false);
    StepQuestion(forward);
}

void PracticePanel::SaveProgress() {
    if (!sequentialListLoaded())
        return;
    const QString car = ReadIniString(kIniSection, QStringLiteral("Car"), QStringLiteral("1"));
    WriteIniString(kIniSection, QStringLiteral("LastTestIDcar") + car,
                   sgUp->sheet()->number(sgUp->recordColumn(), sgUp->recordRow()));
}

// ---- question display ----

void PracticePanel::setAnswerShown(bool answer, bool analysis) {
    lblAnswer->setVisible(answer);
    lblAnswerCaption->setVisible(answer);
    memAnalysis->setVisible(analysis);
    if (analysis)
        memAnalysis->raise(); // it covers the answer sheet
}

void PracticePanel::showRecord(const QuestionRecord& record) {
    showGivenAnswer(QString());
    m_answerButtons.hideAll();
    imgRight->hide();
    imgWrong->hide();
    setAnswerShown(m_answerOpened, m_answerOpened);

    lblQuestion->setText(questionText(record));
    gbAnswerArea->setTitle(ChapterCaption(record.chapterTitle, record.wrongTimes));
    m_answerButtons.showFor(KindsOf(CurrentSpecialID));
    showPicture(imgTest, record);
    fitQuestionText();

    lblAnswer->setText(CorrectAnswer);
    showGivenAnswer(RecordedAnswer);
    m_answerButtons.showChosen(KindsOf(CurrentSpecialID), RecordedAnswer);
    placeVerdictMarks();
    if (!m_givenAnswer.isEmpty()) {
        const bool right = m_givenAnswer == CorrectAnswer;
        imgRight->setVisible(right);
        imgWrong->setVisible(!right);
    }
    memAnalysis->clear();
    memAnalysis->appendPlainText(QStringLiteral("【考题分析】"));
    memAnalysis->appendPlainText(record.analysis);
    btnSetWrong->setEnabled(record.wrongMark == QStringLiteral("0") || record.wrongMark.trimmed().isEmpty());
    m_readAloud.questionShown();
    updateProgress();
    showStar();
}

void PracticePanel::showStar() {
    ProgressStore& progress = LearnerProgress();
    btnStar->setEnabled(progress.available());
    const bool starred =
        progress.available() && progress.isStarred(ProgressSubjectOf(CurrentCar), CurrentId.toInt());
    btnStar->setChecked(starred);
    btnStar->setText(starred ? QStringLiteral("已收藏") : QStringLiteral("收藏"));
}

void PracticePanel::starClick() {
    LearnerProgress().setStarred(ProgressSubjectOf(CurrentCar), CurrentId.toInt(), btnStar->isChecked());
    showStar();
}

void PracticePanel::ApplyFontSize() {
    int item = ReadIniInteger(kIniSection, QStringLiteral("FontSize"), 1);
    if (item < 0 || item >= cbFontSize->count())
        item = 1;
    cbFontSize->setCurrentIndex(item);
    applyFontItem();
}

// Item 0 ("字体大小") leaves the font as it is; the others carry their size in points. The size is the
// label's own style, so that a change of skin (which restyles every window) keeps it.
void PracticePanel::applyFontItem() {
    const int size = FontSizeOfItem(cbFontSize->currentText());
    if (cbFontSize->currentIndex() > 0 && size > 0)
        lblQuestion->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(size));
    fitQuestionText();
}

// The right or wrong mark sits after the learner's answer, however many letters it has, and never on them.
void PracticePanel::placeVerdictMarks() {
    lblUserAnswer->adjustSize();
    const QRect answer = lblUserAnswer->geometry();
    const int left = std::max(kVerdictMarkLeft, answer.left() + lblUserAnswer->sizeHint().width() + 4);
    for (QLabel* mark : {imgRight, imgWrong})
        mark->move(left, mark->y());
}

// ---- answers ----

void PracticePanel::LoadAutoNextSetting() {
    ckbAutoNext->setChecked(ReadIniSwitch(kIniSection, kAutoNextKey));
}

void PracticePanel::LoadAutoShowSettings() {
    ckbAutoAnswer->setChecked(ReadIniSwitch(kIniSection, QStringLiteral("AutoAnswer")));
    ckbAutoAnalysis->setChecked(ReadIniSwitch(kIniSection, QStringLiteral("AutoAnalysis")));
}

void PracticePanel::SubmitAnswer(const QString& key) {
    SaveProgress();
    const ComposedAnswer composed = composeAnswer(m_givenAnswer, key);
    showGivenAnswer(composed.answer);
    m_answerButtons.showChosen(KindsOf(CurrentSpecialID), composed.answer);
    placeVerdictMarks();
    const bool right = m_givenAnswer == CorrectAnswer;
    if (KeyGivesVerdict(composed.kind, key)) {
        imgRight->setVisible(right);
        imgWrong->setVisible(!right);
    }
    if (!composed.commits)
        return;
    const QString newAnswer = m_givenAnswer;
    QString newMark;
    if (right) {
        newMark = QStringLiteral("1");
        setAnswerShown(false, false);
        setAnswerOpened(false);
        if (AutoSetIsWrongFalse)
            UnmarkWrong(CurrentId, CurrentTable);
    } else {
        newMark = QStringLiteral("0");
        setAnswerShown(ckbAutoAnswer->isChecked(), ckbAutoAnalysis->isChecked());
        setAnswerOpened(ckbAutoAnalysis->isChecked());
        btnSetWrong->setEnabled(false);
        MarkWrong(CurrentId, CurrentTable);
        IncWrongTimes(CurrentId, CurrentTable);
    }
    PlayVoice(cbSound->currentIndex(), right);
    recordAnswer(newAnswer, newMark);
    finishCommit(right && ckbAutoNext->isChecked());
    updateProgress();
}

// The countdown shows 0 for a whole second before the next question comes with a fresh count.
void PracticePanel::tmAutoNextTimer() {
    const int left = m_autoNextLeft;
    showAutoNextLeft(left - 1);
    if (left == 0) {
        StepQuestion(true);
        showAutoNextLeft(cbAutoNext->currentIndex() + 2);
    }
}

void PracticePanel::showAutoNextLeft(int seconds) {
    m_autoNextLeft = seconds;
    lblAutoNext->setText(QString::number(seconds));
}

void PracticePanel::setAnswerOpened(bool open) {
    m_answerOpened = open;
    btnShowAnswer->setText(open ? kHideAnswer : kShowAnswer);
}

void PracticePanel::showGivenAnswer(const QString& answer) {
    m_givenAnswer = answer;
    lblUserAnswer->setText(answer);
}

// ---- picture viewer ----

void PracticePanel::openBigPicture() {
    if (!imgTest->hasPicture())
        return;
    FrmBigPic->OpenPicture(imgTest->currentImage());
}

void PracticePanel::imgTestMouseDown(QPoint pos) {
    m_dragging = true;
    m_down = pos;
}

void PracticePanel::imgTestMouseUp() {
    m_dragging = false;
}

void PracticePanel::imgTestMouseMove(QPoint pos) {
    const PictureCursor cursor = PictureCursorAt(pos.x(), pos.y(), imgTest->width(), imgTest->height());
    static const Qt::CursorShape shapes[] = {Qt::SizeAllCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
                                             Qt::SizeFDiagCursor, Qt::SizeBDiagCursor};
    imgTest->setCursor(shapes[int(cursor)]);
    if (!m_dragging)
        return;
    imgTest->setGeometry(
        DraggedPicture(imgTest->geometry(), cursor, pos.x(), pos.y(), m_down, window()->size()));
    m_pictureMoved = true;
    fitQuestionText();
}
