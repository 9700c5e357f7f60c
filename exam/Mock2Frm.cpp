/*
 * Runs one timed mock exam in a fixed 994×700 window. The paper lives on the answer sheet shared
 * with SheetQuestions, answer keys compose and commit answers, and a one-second timer counts down.
 * LoadPaper replaces the paper and stops the old clock; StartExam, through FormShow, resets score,
 * verdict and clock and starts the timer, so a paper is loaded first. SubmitPaper scores the sheet
 * and sets m_submitted, after which every question shows its right answer. The score is stored in
 * the history at most once per paper, guarded by m_inHistory.
 */
#include "exam/Mock2Frm.h"

#include "widgets/PracticeHost.h"

#include "exam/ScoreHistoryFrm.h"

#include "core/history/PaperFromSheet.h"
#include "core/history/PassForecast.h"
#include "core/practice/QuestionRecord.h"
#include "core/practice/SheetRecord.h"

#include "core/exam/ExamClock.h"
#include "core/exam/ExamScoring.h"
#include "core/settings/IniHelper.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "exam/ReviewWrongFrm.h"
#include "exam/SubmitFrm.h"
#include "widgets/AnswerSheet.h"
#include "widgets/BigPicFrm.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/Icons.h"
#include "widgets/PictureBox.h"
#include "widgets/Skins.h"
#include "widgets/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {

const QString kExamineeCard = QStringLiteral("考生姓名：Ostrel软件\r\n性      别：× ×\r\n考试科目：× × ×\r\n"
                                             "考试车型：× ×\r\n考试原因：× × ×");
const QString kSingleHint = QStringLiteral("单选题，请在备选答案中选择您认为正确的答案！");
const QString kMultipleHint = QStringLiteral("多选题，请在备选答案中选择您认为正确的答案！");
const QString kJudgementHint = QStringLiteral("判断题，请判断对错！");
const QString kTimeUp = QStringLiteral("考试时间结束，已自动交卷");

constexpr int kClientWidth = 994;
constexpr int kClientHeight = 700;
constexpr int kSheetColumns = 10;
const QSize kSheetCell(23, 29);

} // namespace

TFrmMock2::TFrmMock2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      SheetQuestions(AnswerSheet::SelectOrder::ColumnFirst), PaperTable(kTableKm1) {
    setObjectName(QStringLiteral("TFrmMock2"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(PixelFont(13));
    createExamineeArea();
    createQuestionArea();
    createSheetArea();
    createInfoArea();
    // Each timeout is one second of the countdown; the timer is only started by FormShow.
    tmTimeout = Named(new QTimer(this), "tmTimeout");
    tmTimeout->setInterval(1000);
    // Runs last, because it connects the controls the four create calls have just made.
    connectEvents();
}

// Left column: the hall and seat, the examinee card.
void TFrmMock2::createExamineeArea() {
    gbHall = Named(new QGroupBox(QStringLiteral("Ostrel考场"), this), "sGroupBox4");
    gbHall->setGeometry(8, 4, 206, 70);
    lblSeat = Named(new QLabel(QStringLiteral("第01考台"), gbHall), "sLabel2");
    lblSeat->setFont(PixelFont(22, true));
    lblSeat->setAlignment(Qt::AlignCenter);
    lblSeat->setGeometry(6, 24, 194, 38);

    gbExaminee = Named(new QGroupBox(QStringLiteral("考生信息"), this), "sGroupBox7");
    gbExaminee->setGeometry(8, 80, 206, 290);
    imgExaminee = Named(new QLabel(gbExaminee), "Image1");
    imgExaminee->setGeometry(54, 28, 98, 120);
    SetSvgPictureWhenShown(imgExaminee, QStringLiteral(":/exam/examinee.svg"), QSize(98, 120));
    lblExamineeCard = Named(new QLabel(LabelText(kExamineeCard), gbExaminee), "sLabel5");
    lblExamineeCard->setFont(PixelFont(14));
    lblExamineeCard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblExamineeCard->setGeometry(16, 160, 182, 122);
}

// Middle: the question, the learner's answer and the answer buttons.
void TFrmMock2::createQuestionArea() {
    gbQuestion = Named(new QGroupBox(QStringLiteral("考试题目"), this), "gbQuestion");
    gbQuestion->setGeometry(222, 4, 592, 366);
    lblQuestion = Named(new QLabel(gbQuestion), "lblQuestion");
    lblQuestion->setGeometry(12, 24, 567, 252);
    // The fixed size keeps a long question wrapping inside the label instead of growing over the
    // buttons below.
    lblQuestion->setFixedSize(567, 252);
    lblQuestion->setFont(PixelFont(19, true));
    lblQuestion->setWordWrap(true);
    // Plain text, so a question is never read as markup.
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblChoose = MakeLabel(gbQuestion, "sLabel6", QStringLiteral("选择："), {12, 296}, 16);
    m_readAloud = MakeReadAloudControls(gbQuestion, {12, 332, 64, 28}, {86, 337},
                                        [this] { return lblQuestion->text(); });
    btnA = MakeButton(gbQuestion, "btnA", QStringLiteral("A"), {66, 286, 50, 38}, 19);
    btnB = MakeButton(gbQuestion, "btnB", QStringLiteral("B"), {122, 286, 50, 38}, 19);
    btnC = MakeButton(gbQuestion, "btnC", QStringLiteral("C"), {178, 286, 50, 38}, 19);
    btnD = MakeButton(gbQuestion, "btnD", QStringLiteral("D"), {234, 286, 50, 38}, 19);
    // The judgement pair takes the spots of A and B.
    btnRight = MakeButton(gbQuestion, "btnRight", QStringLiteral("√"), btnA->geometry(), 19);
    btnWrong = MakeButton(gbQuestion, "btnWrong", QStringLiteral("X"), btnB->geometry(), 19);
    btnSelectedOK = MakeButton(gbQuestion, "btnSelectedOK", QStringLiteral("选好了"), {296, 286, 96, 38}, 17);
    m_answerButtons = {btnA, btnB, btnC, btnD, btnRight, btnWrong, btnSelectedOK};
    // All stay hidden until showRecord shows those that fit the question's kinds.
    m_answerButtons.hideAll();

    lblUserAnswerCaption =
        MakeLabel(gbQuestion, "lblUserAnswerCaption", QStringLiteral("您的答案："), {410, 296}, 16);
    lblUserAnswer = MakeLabel(gbQuestion, "lblUserAnswer", QString(), {496, 288}, 26);
    lblUserAnswer->setFont(PixelFont(26, true));
    SetTextTone(lblUserAnswer, QStringLiteral("info"));
    lblUserAnswer->setFixedSize(86, 36);
}

// Bottom: the answer sheet, the three navigation buttons and the question's picture.
void TFrmMock2::createSheetArea() {
    gbSheet = Named(new QGroupBox(QStringLiteral("答题信息"), this), "sGroupBox6");
    gbSheet->setGeometry(8, 376, 252, 318);
    sgUp = Named(new AnswerSheet(kSheetColumns, gbSheet, SheetLook::Exam), "sgUp");
    sgUp->setFixedCells(kSheetCell);
    // Ten columns by ten rows of 23×29 cells plus a 2-pixel frame: 232×292.
    sgUp->setGeometry(10, 22, kSheetColumns * kSheetCell.width() + 2, 10 * kSheetCell.height() + 2);
    attachSheet(sgUp);

    btnPre = MakeButton(this, "btnPre", QStringLiteral("上一题"), {270, 420, 112, 44}, 17);
    btnNext = MakeButton(this, "btnNext", QStringLiteral("下一题"), {270, 480, 112, 44}, 17);
    btnSubmit = MakeButton(this, "btnSubmit", QStringLiteral("交卷"), {270, 580, 112, 44}, 17);
    btnHistory = MakeButton(this, "btnHistory", QStringLiteral("成绩记录"), {270, 636, 112, 36}, 15,
                            QStringLiteral("查看历次模拟考试成绩和通过预测"));
    btnHistory->hide();
    // In the button column, between stepping and handing in: the right column has no room left.
    btnReviewWrong = MakeButton(this, "btnReviewWrong", QStringLiteral("查看错题"), {270, 530, 112, 40}, 15,
                                QStringLiteral("列出本卷答错和未答的题，附正确答案和分析"));
    btnReviewWrong->hide();

    gbPicture = Named(new QGroupBox(QStringLiteral("考试图片信息"), this), "sGroupBox1");
    gbPicture->setGeometry(392, 376, 594, 318);
    imgTest = Named(new PictureBox(gbPicture), "imgTest");
    // Centred in the 594-wide box: (594 - 459) / 2 = 67.
    imgTest->setGeometry((594 - 459) / 2, 24, 459, 284);
    imgTest->setCursor(Qt::PointingHandCursor);
}

// Right column: the clock, the hint or right answer, the score and the automatic advance.
void TFrmMock2::createInfoArea() {
    gbClock = Named(new QGroupBox(QStringLiteral("剩余时间"), this), "sGroupBox2");
    gbClock->setGeometry(822, 4, 164, 84);
    lblTimeout = Named(new QLabel(gbClock), "lblTimeout");
    lblTimeout->setFont(PixelFont(32, true));
    SetTextTone(lblTimeout, QStringLiteral("alert"));
    lblTimeout->setAlignment(Qt::AlignCenter);
    lblTimeout->setGeometry(6, 24, 152, 52);
    showSecondsLeft(kExamSeconds); // "45:00"

    gbHint = Named(new QGroupBox(QStringLiteral("提示信息"), this), "sGroupBox3");
    gbHint->setGeometry(822, 94, 164, 186);
    lblMsg = Named(new QLabel(gbHint), "lblMsg");
    lblMsg->setFont(PixelFont(15));
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setGeometry(10, 26, 146, 150);
    lblAnswerCaption = MakeLabel(gbHint, "lblAnswerCaption", QStringLiteral("正确答案："), {10, 30}, 16);
    lblAnswer = Named(new QLabel(gbHint), "lblAnswer");
    lblAnswer->setFont(PixelFont(30, true));
    SetTextTone(lblAnswer, QStringLiteral("good"));
    lblAnswer->setGeometry(10, 60, 146, 50);
    // The caption and answer lie over the hint label's area, so showRecord shows either them or
    // the hint, never both.
    lblAnswerCaption->hide();
    lblAnswer->hide();

    lblUserScore = MakeLabel(this, "lblUserScore", QStringLiteral("得分：100分"), {826, 296}, 21);
    lblUserScore->setFont(PixelFont(21, true));
    lblUserScore->setFixedSize(160, 32);
    lblVerdict = MakeLabel(this, "lblVerdict", QString(), {826, 366}, 21);
    lblVerdict->setFont(PixelFont(21, true));
    lblVerdict->setFixedSize(160, 32);
    ckbAutoNext = MakeCheckBox(this, "ckbAutoNext", QStringLiteral("自动转到下一题"), {826, 340},
                               QStringLiteral("打√表示：提交答案后自动转到下一题"));
}

void TFrmMock2::connectEvents() {
    // Every answer key, from button or keyboard, goes through SubmitAnswer.
    m_answerButtons.connectKeys(this, [this](const QString& key) { SubmitAnswer(key); });
    m_answerButtons.bindKeyboard(
        this, [this] { return KindsOf(CurrentSpecialID); }, btnPre, btnNext, m_readAloud.btnReadAloud);
    connect(btnPre, &QPushButton::clicked, this, Guarded([this] { StepQuestion(false); }));
    connect(btnNext, &QPushButton::clicked, this, Guarded([this] { StepQuestion(true); }));
    connect(btnSubmit, &QPushButton::clicked, this, [this] { btnSubmitClick(); });
    connect(btnHistory, &QPushButton::clicked, this, Guarded([this] { ShowScoreHistory(paperSubject()); }));
    connect(btnReviewWrong, &QPushButton::clicked, this, Guarded([this] { btnReviewWrongClick(); }));
    connect(ckbAutoNext, &QCheckBox::clicked, this,
            [](bool ticked) { WriteIniSwitch(kIniSection, kAutoNextKey, ticked); });
    connect(tmTimeout, &QTimer::timeout, this, Guarded([this] { tmTimeoutTimer(); }));
    connect(imgTest, &PictureBox::clicked, this, [this] { openBigPicture(); });
}

// ---- showing and the way in ----

void TFrmMock2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) // restored from the task bar: the exam goes on
        return;
    // Centred only the first time; later shows keep the place the learner moved the window to.
    if (!m_placed) {
        m_placed = true;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        move(screen.center() - rect().center());
    }
    // Every show the program asks for starts the exam afresh.
    FormShow();
}

void TFrmMock2::FormShow() {
    LoadAutoNextSetting();
    lblUserScore->clear();
    lblVerdict->clear();
    btnReviewWrong->hide();
    showSecondsLeft(kExamSeconds);
    btnSubmit->setEnabled(true);
    m_submitted = false;
    // Counts down from kExamSeconds, set just above.
    tmTimeout->start();
}

void TFrmMock2::StartExam() {
    if (isVisible())
        FormShow(); // a new paper is a new exam, also while the window is open
    else
        show();
    // Brings back a minimized window, whether it was just shown or already open.
    showNormal();
    raise();
    activateWindow();
    sgUp->setFocus(); // the answer keys and the arrows work at once
}

void TFrmMock2::LoadAutoNextSetting() {
    ckbAutoNext->setChecked(ReadIniSwitch(kIniSection, kAutoNextKey));
}

// ---- paper and questions ----

bool TFrmMock2::LoadPaper(const PaperPlan& plan) {
    const QStringList paper = ReadListIds(plan.statement);
    // Returns before any state changes, so the open exam stays as it was.
    if (paper.isEmpty())
        return false;
    tmTimeout->stop(); // the previous paper's clock must never hand in this one
    PaperTable = plan.table;
    setWindowTitle(plan.title);
    m_paperCar = plan.car;
    m_submitted = false; // a new paper shows no right answers before it is handed in
    m_inHistory = false;
    btnHistory->hide();
    btnReviewWrong->hide();
    if (m_review)
        m_review->hide(); // it listed the previous paper
    // The sheet is filled before question 1 is selected on it, and the cell is parsed before
    // ShowQuestion displays it.
    fillSheet(paper, PaperTable);
    SelectQuestion(1);
    parseCurrentCell();
    ShowQuestion();
    return true;
}

bool TFrmMock2::LoadPaper(const QString& statement) {
    // With no plan, the class follows the table: kSubjectFourClass for the subject-four table,
    // otherwise the subject-one class of the current car, or the small car without a practice
    // host.
    const int car = PaperTable == kTableKm4
                        ? kSubjectFourClass
                        : SubjectOneClassOf(Practice() ? Practice()->currentCar() : kSmallCarClass);
    return LoadPaper(PaperPlan{PaperTable, windowTitle(), statement, car});
}

void TFrmMock2::showRecord(const QuestionRecord& record) {
    // Cleared first, so the previous question's answer never shows on this one.
    showGivenAnswer(QString());
    m_answerButtons.hideAll();
    lblQuestion->setText(questionText(record));
    const QuestionKinds kinds = KindsOf(CurrentSpecialID);
    m_answerButtons.showFor(kinds);
    // The three checks are independent. If more than one kind holds, the last hint set is the one
    // shown, and each check sets the enabled state of its own buttons.
    if (kinds.single)
        showKindHint(kSingleHint, m_answerButtons.letters());
    if (kinds.multiple)
        showKindHint(kMultipleHint, m_answerButtons.letters()); // 选好了 stays enabled
    if (kinds.judgement)
        showKindHint(kJudgementHint, {btnRight, btnWrong});
    showPicture(imgTest, record);

    // The right answer is always set, but it only becomes visible under the rule below.
    lblAnswer->setText(CorrectAnswer);
    showGivenAnswer(RecordedAnswer);
    m_answerButtons.showChosen(kinds, RecordedAnswer);
    // An answered question shows the right answer beside the learner's; after submission every question does.
    const bool answerShown = !RecordedAnswer.isEmpty() || m_submitted;
    lblMsg->setVisible(!answerShown);
    lblAnswerCaption->setVisible(answerShown);
    lblAnswer->setVisible(answerShown);
    m_readAloud.questionShown();
}

// Only an unanswered question can be answered from the display.
void TFrmMock2::showKindHint(const QString& hint, const QList<QPushButton*>& answerButtons) {
    lblMsg->setText(hint);
    for (QPushButton* b : answerButtons)
        b->setEnabled(RecordedMark == kUnansweredMark);
}

void TFrmMock2::SubmitAnswer(const QString& key) {
    if (CurrentCell.isEmpty() || RecordedMark != kUnansweredMark)
        return; // an answer counts once: a committed question takes no further key
    // The composed answer is shown even when it does not commit, so a multiple-choice learner sees
    // the letters gathered so far.
    const ComposedAnswer composed = composeAnswer(m_givenAnswer, key);
    showGivenAnswer(composed.answer);
    m_answerButtons.showChosen(KindsOf(CurrentSpecialID), composed.answer);
    if (!composed.commits)
        return;
    // Right only on an exact match of the whole answer string.
    const bool right = m_givenAnswer == CorrectAnswer;
    if (!right) {
        // A wrong answer is marked and counted in the paper's table before the sheet record is
        // written.
        MarkWrong(CurrentId, PaperTable);
        IncWrongTimes(CurrentId, PaperTable);
    }
    // The committed mark replaces kUnansweredMark, so later keys for this question are refused
    // above.
    recordAnswer(m_givenAnswer, CommitMark(right, PaperTable));
    const bool stepOn = ckbAutoNext->isChecked();
    finishCommit(stepOn);
    if (!stepOn)
        ShowQuestion(); // shown anew: its buttons locked, the right answer beside the learner's
    // Runs after the record is written, so UnansweredCount already counts this question as
    // answered.
    offerHandIn();
}

int TFrmMock2::UnansweredCount() const {
    int count = 0;
    for (const QString& record : sgUp->recordsInOrder())
        count += !record.isEmpty() && ParseSheetRecord(record).mark == kUnansweredMark ? 1 : 0;
    return count;
}

void TFrmMock2::offerHandIn() {
    // Nothing is offered once the paper is submitted or while any question is open.
    if (m_submitted || UnansweredCount() > 0)
        return;
    if (Dialogs::Confirm(this, QStringLiteral("已答完全部试题，是否交卷？")))
        btnSubmitClick();
}

// ---- clock, submission, picture ----

void TFrmMock2::showGivenAnswer(const QString& answer) {
    m_givenAnswer = answer;
    lblUserAnswer->setText(answer);
}

void TFrmMock2::showSecondsLeft(int seconds) {
    m_secondsLeft = seconds;
    lblTimeout->setText(ClockText(m_secondsLeft));
}

void TFrmMock2::tmTimeoutTimer() {
    showSecondsLeft(ClockSecondsAfterTick(m_secondsLeft));
    // The paper is handed in only when the clock reaches exactly zero.
    if (m_secondsLeft != 0)
        return;
    SubmitPaper();
    tmTimeout->stop();
    // Above the confirmation when the time runs out while it is open.
    QWidget* above = FrmSubmit && FrmSubmit->isVisible() ? static_cast<QWidget*>(FrmSubmit) : this;
    Dialogs::Information(above, kTimeUp);
}

void TFrmMock2::SubmitPaper() {
    // The score is summed over the sheet's records in column order.
    const int score = PaperScore(sgUp->recordsByColumn());
    lblUserScore->setText(ScoreText(score));
    showVerdict(score);
    btnSubmit->setEnabled(false);
    tmTimeout->stop();
    m_submitted = true;
    // Written after m_submitted is set; recordInHistory itself guards against a second store of
    // the same paper.
    recordInHistory(score);
    btnHistory->show();
    btnReviewWrong->show();
}

void TFrmMock2::btnReviewWrongClick() {
    if (!m_review)
        m_review = new TFrmReviewWrong(this);
    // Choosing a listed question jumps back here through ShowPaperQuestion.
    m_review->ShowPaper(PaperTable, MissedQuestions(sgUp->recordsInOrder()),
                        [this](int n) { ShowPaperQuestion(n); });
}

void TFrmMock2::ShowPaperQuestion(int n) {
    // A number outside 1..QuestionCount is ignored.
    if (n < 1 || n > QuestionCount)
        return;
    SelectQuestion(n);
    ShowQuestion(); // also when it was current already
    showNormal();
    raise();
    activateWindow();
}

// The pass line of the notice window: 90 points or more.
void TFrmMock2::showVerdict(int score) {
    // Score and verdict labels take the same tone, good or alert, so both agree with the verdict.
    const bool passed = score >= kPassScore;
    const QString tone = passed ? QStringLiteral("good") : QStringLiteral("alert");
    lblVerdict->setText(passed ? QStringLiteral("合格") : QStringLiteral("不合格"));
    SetTextTone(lblVerdict, tone);
    SetTextTone(lblUserScore, tone);
}

int TFrmMock2::paperSubject() const {
    // Any table other than the subject-four table counts as subject one.
    return PaperTable == kTableKm4 ? kSubjectFourPaper : kSubjectOnePaper;
}

// Every handed-in paper joins the learner's history; a history that cannot be written says so and the
// exam goes on.
void TFrmMock2::recordInHistory(int score) {
    if (m_inHistory)
        return;
    // Set before the attempt, so a paper whose write failed is not tried again when handed in
    // twice.
    m_inHistory = true;
    try {
        const QStringList records = sgUp->recordsInOrder();
        const QMap<QString, int> chapterOfId = ReadChaptersOfPaper(PaperTable, records);
        const PaperRecord paper = PaperFromSheet(records, chapterOfId, paperSubject(), m_paperCar, score,
                                                 kExamSeconds - m_secondsLeft, QDateTime::currentDateTime());
        storeInHistory(paper);
    } catch (const DrvError& error) {
        Dialogs::Information(this, QStringLiteral("本次成绩未能记入成绩记录：") + error.message());
    }
}

// A history that another program holds keeps the paper aside; it joins the history at the next opening.
void TFrmMock2::storeInHistory(const PaperRecord& paper) {
    ScoreHistory history;
    // The history's open message is shown only when the history is available and has one.
    if (history.available() && !history.openMessage().isEmpty())
        Dialogs::Information(this, history.openMessage());
    // Stored needs no message. Kept tells the learner the paper will be added later. Lost reports
    // the error alone.
    switch (history.addOrKeep(paper)) {
    case ScoreHistory::AddResult::Stored:
        break;
    case ScoreHistory::AddResult::Kept:
        Dialogs::Information(
            this, history.lastError() +
                      QStringLiteral("\n本次成绩已暂存，下次交卷或启动程序时会自动记入成绩记录。"));
        break;
    case ScoreHistory::AddResult::Lost:
        Dialogs::Information(this, QStringLiteral("本次成绩未能记入成绩记录：") + history.lastError());
        break;
    }
}

void TFrmMock2::btnSubmitClick() {
    // Only opens the confirmation over the exam; the paper is submitted from there.
    FrmSubmit->OpenOverExam();
}

void TFrmMock2::openBigPicture() {
    // A click on an empty picture box does nothing.
    if (imgTest->hasPicture())
        FrmBigPic->OpenPicture(imgTest->currentImage());
}
