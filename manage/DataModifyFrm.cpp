/*
 * A window for editing one question at a time in the subject-one or subject-four table. The
 * subject buttons, the id field, 上一题/下一题 and OpenQuestion all lead to LoadQuestion, which reads
 * the record and shows it. m_loaded holds the table and id the controls were filled from, and
 * m_stateShown holds a snapshot of the editable controls. leaveAllowed compares that snapshot with
 * the current one and asks before unsaved edits are dropped. 修改 and 删除本题 act only when m_loaded
 * matches the table and id shown, and each showing of the window backs up the bank before its
 * first change.
 */
#include "manage/DataModifyFrm.h"

#include "core/store/BankBackup.h"

#include "core/manage/ManageStatements.h"
#include "core/practice/QuestionText.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"
#include "widgets/BigPicFrm.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/PictureBox.h"
#include "widgets/SpecialCounts.h"
#include "widgets/TopicBoxes.h"
#include "widgets/WindowRegistry.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kBoxHint = QStringLiteral("注意：根据“当前操作”的选择来显示的");
// This tooltip goes on every box whose letter is in kBoldTopics.
const QString kReadOnlyBoxHint = QStringLiteral("注意：1.根据“当前操作”的选择来显示的。  2.该选项只读！");
// The topic letters whose boxes are drawn bold and carry the read-only hint.
const QString kBoldTopics = QStringLiteral("ABCDEFGQ");

// Centres the window on the available area of the primary screen. If there is no primary screen,
// the window stays where it is.
void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

} // namespace

// EditTable starts at the subject-one table, which matches rbtnKm1 being checked in
// makeSubjectRow. Handlers are connected last, after every control they use exists and the initial
// texts are set, so building the window loads nothing.
TFrmDataModify::TFrmDataModify(QWidget* parent) : QWidget(parent, Qt::Window), EditTable(kTableKm1) {
    setObjectName(QStringLiteral("TFrmDataModify"));
    setWindowTitle(QStringLiteral("修改试题"));
    lblChapterTitle = Named(new QLabel(QStringLiteral("..."), this), "lblChapterTitle");
    memQuestion = makeMemo(this, "memQuestion");
    memAnalysis = makeMemo(this, "memAnalysis");

    auto* texts = new QGridLayout;
    texts->addWidget(MakeLabel(this, "sLabel3", QStringLiteral("章节:"), QPoint()), 0, 0);
    texts->addWidget(lblChapterTitle, 0, 1);
    texts->addWidget(MakeLabel(this, "sLabel4", QStringLiteral("问题:"), QPoint()), 1, 0, Qt::AlignTop);
    texts->addWidget(memQuestion, 1, 1);
    texts->addWidget(MakeLabel(this, "sLabel5", QStringLiteral("分析:"), QPoint()), 2, 0, Qt::AlignTop);
    texts->addWidget(memAnalysis, 2, 1);
    // The question memo gets three parts of the spare height and the analysis memo two.
    texts->setRowStretch(1, 3);
    texts->setRowStretch(2, 2);

    imgTest = Named(new PictureBox(this), "imgTest");
    imgTest->setFixedSize(243, 113);
    imgTest->setFrameShape(QFrame::StyledPanel);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(imgTest);
    pictureColumn->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeTopicGroup(), 1);
    bottom->addLayout(pictureColumn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(makeSubjectRow());
    layout->addLayout(texts, 1);
    layout->addWidget(makeOptionGroup());
    layout->addLayout(bottom);
    layout->addLayout(makeButtonRow());
    resize(834, 686);
    for (QPushButton* button : findChildren<QPushButton*>())
        KeepRoomForText(button);
    centreOnScreen(this);
    chainTabOrder();
    connectHandlers();
}

QLayout* TFrmDataModify::makeSubjectRow() {
    rbtnKm1 = Named(new QRadioButton(QStringLiteral("【科目一】"), this), "rbtnKm1");
    rbtnKm4 = Named(new QRadioButton(QStringLiteral("【科目四】"), this), "rbtnKm4");
    rbtnKm1->setChecked(true);
    // The id field starts at "1", which is the id FormShow asks for when no question was
    // requested.
    edTestID = Named(new QLineEdit(QStringLiteral("1"), this), "edTestID");
    QFont bold = edTestID->font();
    bold.setBold(true);
    edTestID->setFont(bold);
    edTestID->setFixedWidth(90);
    cbAutoNext = Named(new QCheckBox(QStringLiteral("修改成功显示下一题"), this), "cbAutoNext");
    auto* row = new QHBoxLayout;
    row->addWidget(MakeLabel(this, "sLabel1", QStringLiteral("科目:"), QPoint()));
    row->addWidget(rbtnKm1);
    row->addWidget(rbtnKm4);
    row->addSpacing(24);
    row->addWidget(MakeLabel(this, "sLabel2", QStringLiteral("题号:"), QPoint()));
    row->addWidget(edTestID);
    row->addSpacing(24);
    row->addWidget(cbAutoNext);
    row->addStretch();
    return row;
}

// Builds four rows, each a tick box labelled A to D with the option text beside it, plus a fifth
// row with 对/错. m_judgement makes 对 and 错 exclusive; showAnswer relaxes this while it sets them.
QGroupBox* TFrmDataModify::makeOptionGroup() {
    gbOption = Named(new QGroupBox(QStringLiteral("答案选项")), "gbOption");
    auto* grid = new QGridLayout(gbOption);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setVerticalSpacing(3);
    const char* boxNames[] = {"cbOptionA", "cbOptionB", "cbOptionC", "cbOptionD"};
    const char* editNames[] = {"edOptionA", "edOptionB", "edOptionC", "edOptionD"};
    for (int i = 0; i < 4; ++i) {
        cbOption << Named(new QCheckBox(QString(QChar('A' + i)), gbOption), boxNames[i]);
        edOption << Named(new QLineEdit(gbOption), editNames[i]);
        grid->addWidget(cbOption[i], i, 0);
        grid->addWidget(edOption[i], i, 1);
    }
    rbtnRight = Named(new QRadioButton(QStringLiteral("对"), gbOption), "rbtnRight");
    rbtnWrong = Named(new QRadioButton(QStringLiteral("错"), gbOption), "rbtnWrong");
    m_judgement = new QButtonGroup(this);
    m_judgement->addButton(rbtnRight);
    m_judgement->addButton(rbtnWrong);
    auto* judgement = new QHBoxLayout;
    judgement->addWidget(rbtnRight);
    judgement->addWidget(rbtnWrong);
    judgement->addStretch();
    grid->addLayout(judgement, 4, 0, 1, 2);
    return gbOption;
}

QGroupBox* TFrmDataModify::makeTopicGroup() {
    gbSpecial = Named(new QGroupBox(QStringLiteral("专项分类【科目一、四】")), "gbSpecial");
    cbSpecial = MakeTopicBoxes(gbSpecial, QStringLiteral("R.灯光题"), kBoxHint);
    for (int i = 0; i < cbSpecial.size(); ++i) {
        // TopicLetterAt gives the letter of box i. The boxes whose letters are in kBoldTopics get
        // bold text and the read-only hint, and only the Q box is made read-only ('Q' - 'A' = 16,
        // the seventeenth box).
        if (!kBoldTopics.contains(TopicLetterAt(i)))
            continue;
        QFont bold = cbSpecial[i]->font();
        bold.setBold(true);
        cbSpecial[i]->setFont(bold);
        cbSpecial[i]->setToolTip(kReadOnlyBoxHint);
    }
    // Only the animation topic follows the picture and cannot be changed here.
    MakeReadOnly(cbSpecial[QLatin1Char('Q').unicode() - 'A']);
    QGridLayout* grid = TopicBoxGrid(cbSpecial, 4);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setVerticalSpacing(0);
    gbSpecial->setLayout(grid);
    return gbSpecial;
}

QLayout* TFrmDataModify::makeButtonRow() {
    btnModify = MakeButton(this, "btnModify", QStringLiteral("修改"), QRect(), 16);
    btnModify->setMinimumSize(110, 40);
    btnPrev = MakeButton(this, "btnPrev", QStringLiteral("上一题"), QRect());
    btnNext = MakeButton(this, "btnNext", QStringLiteral("下一题"), QRect());
    btnPrev->setMinimumHeight(30);
    btnNext->setMinimumHeight(30);
    btnDelete = MakeButton(this, "btnDelete", QStringLiteral("删除本题"), QRect());
    btnDelete->setMinimumHeight(30);
    // lblMsg takes the width left in the button row and wraps, because some messages name the id
    // and span a sentence.
    lblMsg = Named(new QLabel(QStringLiteral("..."), this), "lblMsg");
    lblMsg->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(btnModify);
    row->addSpacing(12);
    row->addWidget(btnPrev);
    row->addWidget(btnNext);
    row->addSpacing(12);
    row->addWidget(btnDelete);
    row->addSpacing(12);
    row->addWidget(lblMsg, 1);
    return row;
}

void TFrmDataModify::chainTabOrder() {
    // The keyboard visits the controls as they sit; Tab leaves the memos instead of entering a tab.
    memQuestion->setTabChangesFocus(true);
    memAnalysis->setTabChangesFocus(true);
    // Tab visits subject, id, auto-next, the two memos, each option's tick box followed by its
    // text, 对/错, the topic boxes in box order, then 修改, 上一题 and 下一题.
    QList<QWidget*> order = {rbtnKm1, rbtnKm4, edTestID, cbAutoNext, memQuestion, memAnalysis};
    for (int i = 0; i < 4; ++i)
        order << cbOption[i] << edOption[i];
    order << rbtnRight << rbtnWrong;
    for (QCheckBox* box : TopicBoxesInBoxOrder(cbSpecial))
        order << box;
    order << btnModify << btnPrev << btnNext;
    ChainTabOrder(order);
}

void TFrmDataModify::connectHandlers() {
    connect(rbtnKm1, &QRadioButton::clicked, this, Guarded([this] { rbtnKm1Click(); }));
    connect(rbtnKm4, &QRadioButton::clicked, this, Guarded([this] { rbtnKm4Click(); }));
    // textChanged also fires on setText, so showId and showRecord start loads through this
    // connection. restoreLoadedId blocks it to avoid loading again.
    connect(edTestID, &QLineEdit::textChanged, this, Guarded([this] { edTestIDChange(); }));
    connect(btnPrev, &QPushButton::clicked, this, Guarded([this] { btnPrevClick(); }));
    connect(btnNext, &QPushButton::clicked, this, Guarded([this] { btnNextClick(); }));
    connect(btnModify, &QPushButton::clicked, this, Guarded([this] { btnModifyClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(imgTest, &PictureBox::clicked, this, Guarded([this] { imgTestClick(); }));
}

void TFrmDataModify::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // a window brought back from the task bar is not shown anew
    // Only a show requested by the program, such as the show() in OpenQuestion, runs FormShow.
    Guarded([this] { FormShow(); })();
}

// If the user keeps unsaved edits, the close is ignored and the window stays open. Otherwise
// leaveAllowed has already re-snapshotted, so the subject switch in FormClose does not ask a
// second time.
void TFrmDataModify::closeEvent(QCloseEvent* event) {
    bool allowed = true;
    Guarded([&] { allowed = leaveAllowed(); })();
    if (!allowed) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    Guarded([this] { FormClose(); })();
}

void TFrmDataModify::FormShow() {
    // Clearing m_backedUp makes each showing back up the bank before its first change.
    m_backedUp = false;
    // A pending OpenQuestion request takes priority. Otherwise question 1 of the current table is
    // shown, and the topic counts are refreshed for that subject.
    if (m_requested) {
        showRequested();
        return;
    }
    showId(QStringLiteral("1"));
    FillSpecialCounts(EditTable == kTableKm4 ? kSubjectFourClass : 0, cbSpecial);
}

// Leaves the window set to subject one. rbtnKm1Click switches EditTable back and loads the id
// shown from that table.
void TFrmDataModify::FormClose() {
    if (rbtnKm1->isChecked())
        return;
    rbtnKm1->setChecked(true);
    rbtnKm1Click();
}

void TFrmDataModify::OpenQuestion(const QString& table, qint64 id) {
    // If the user keeps unsaved edits, the request is dropped and the window is only brought to
    // the front.
    if (isVisible() && !leaveAllowed()) {
        raise();
        activateWindow();
        return;
    }
    // A hidden window stores the request for FormShow, which runs from showEvent. A visible one
    // shows it at once.
    m_requested = RequestedQuestion{table, id};
    if (isVisible())
        showRequested();
    else
        show(); // FormShow shows it
    raise();
    activateWindow();
}

void TFrmDataModify::showRequested() {
    // The request is copied and then cleared before loading, so a later FormShow does not apply it
    // again.
    const RequestedQuestion requested = *m_requested;
    m_requested.reset();
    selectSubject(requested.table);
    showId(QString::number(requested.id));
}

void TFrmDataModify::selectSubject(const QString& table) {
    // Signals are blocked so the subject handlers, which would ask about edits and load a
    // question, do not run. Any table other than kTableKm4 is treated as subject one.
    const QSignalBlocker km1(rbtnKm1), km4(rbtnKm4);
    (table == kTableKm4 ? rbtnKm4 : rbtnKm1)->setChecked(true);
    EditTable = table == kTableKm4 ? kTableKm4 : kTableKm1;
    FillSpecialCounts(EditTable == kTableKm4 ? kSubjectFourClass : 0, cbSpecial);
}

void TFrmDataModify::rbtnKm1Click() {
    // leaveAllowed returns false only when m_loaded is set, so restoreLoadedSubject can rely on it
    // to put the button back on the loaded subject.
    if (!leaveAllowed()) {
        restoreLoadedSubject();
        return;
    }
    EditTable = kTableKm1;
    FillSpecialCounts(0, cbSpecial);
    LoadQuestion();
}

void TFrmDataModify::rbtnKm4Click() {
    if (!leaveAllowed()) {
        restoreLoadedSubject();
        return;
    }
    EditTable = kTableKm4;
    FillSpecialCounts(kSubjectFourClass, cbSpecial);
    LoadQuestion();
}

// Runs on every keystroke, so typing "12" loads question 1 and then question 12.
void TFrmDataModify::edTestIDChange() {
    if (!leaveAllowed()) {
        restoreLoadedId();
        return;
    }
    LoadQuestion();
}

void TFrmDataModify::restoreLoadedId() {
    // Blocking the field's signals keeps the restored text from calling edTestIDChange again.
    const QSignalBlocker quiet(edTestID);
    edTestID->setText(QString::number(m_loaded->id));
}

void TFrmDataModify::restoreLoadedSubject() {
    const QSignalBlocker km1(rbtnKm1), km4(rbtnKm4);
    (m_loaded->table == kTableKm4 ? rbtnKm4 : rbtnKm1)->setChecked(true);
}

void TFrmDataModify::showId(const QString& id) {
    if (edTestID->text() == id)
        LoadQuestion();
    else
        edTestID->setText(id); // the change loads it
}

void TFrmDataModify::setLoadMessage(const QString& text) {
    lblMsg->setText(text);
    // The message is remembered so LoadQuestion clears it later only if lblMsg still shows it.
    m_loadMessage = text;
}

void TFrmDataModify::LoadQuestion() {
    const QString idText = edTestID->text();
    const std::optional<qint64> id = WholeNumber(idText);
    // A text that is not a whole number only sets the message. m_loaded and the controls keep the
    // question shown before.
    if (!id) {
        setLoadMessage(IdNotWholeNumberMessage(idText));
        return;
    }
    m_loaded.reset(); // until the bank has answered, the boxes hold no question of this id
    const std::optional<EditedQuestion> record = ReadEditedQuestion(EditTable, *id);
    // m_loaded is set only after the read returns. If the read throws, m_loaded stays empty and
    // 修改/删除本题 refuse. It is set even when the id does not exist.
    m_loaded = LoadedQuestion{EditTable, *id};
    if (!record) {
        setLoadMessage(QStringLiteral("不存在该题：") + idText);
        return;
    }
    // A message about an earlier id no longer applies once a question is shown.
    if (!m_loadMessage.isEmpty() && lblMsg->text() == m_loadMessage)
        lblMsg->clear();
    m_loadMessage.clear();
    showRecord(*record);
    // The snapshot is taken after the controls are filled, so only the user's later edits make it
    // differ.
    m_stateShown = editedState();
}

// Fields are joined with NUL characters so they cannot run into each other: options "ab","c" and
// "a","bc" give different states. Ticks and 对/错 appear as "0" or "1".
QString TFrmDataModify::editedState() const {
    QStringList state = {TopicTextOf(TickedTopics(cbSpecial)), memQuestion->toPlainText(),
                         memAnalysis->toPlainText()};
    for (int i = 0; i < 4; ++i)
        state << edOption[i]->text() << QString::number(cbOption[i]->isChecked());
    state << QString::number(rbtnRight->isChecked()) << QString::number(rbtnWrong->isChecked());
    return state.join(QChar(0));
}

bool TFrmDataModify::leaveAllowed() {
    if (!m_loaded || editedState() == m_stateShown)
        return true;
    if (!Dialogs::Confirm(this, QStringLiteral("第%1题的修改还没有保存，放弃这些修改？").arg(m_loaded->id)))
        return false;
    // After the user agrees to drop the edits, the snapshot is retaken, so later checks in the
    // same action, such as FormClose after a close, do not ask again.
    m_stateShown = editedState();
    return true;
}

// Returns the id only when it parses and matches the table and id the controls were loaded from.
// Otherwise it writes the reason into lblMsg.
std::optional<qint64> TFrmDataModify::loadedIdOrSay() {
    const std::optional<qint64> id = WholeNumber(edTestID->text());
    if (!id) {
        lblMsg->setText(IdNotWholeNumberMessage(edTestID->text()));
        return std::nullopt;
    }
    if (!m_loaded || m_loaded->table != EditTable || m_loaded->id != *id) {
        lblMsg->setText(
            QStringLiteral("第%1题没有读取成功，不能修改：请重新输入题号，读出该题后再修改。").arg(*id));
        return std::nullopt;
    }
    return id;
}

void TFrmDataModify::btnDeleteClick() {
    const std::optional<qint64> id = loadedIdOrSay();
    if (!id)
        return;
    if (!Dialogs::Confirm(this,
                          QStringLiteral("删除第%1题？删除后它也从错题本和各个练习列表中消失。").arg(*id)))
        return;
    // The backup is taken before the delete runs, at most once per showing.
    backUpBeforeFirstChange();
    const int changed = DrvExecChanges(QuestionDeleteSql(EditTable, *id));
    if (changed < 0)
        return;       // the failure has been shown
    m_loaded.reset(); // 修改 cannot write the shown texts back into a deleted question
    // Retaking the snapshot keeps the texts still shown for the deleted question from counting as
    // unsaved edits.
    m_stateShown = editedState();
    lblMsg->setText(changed == 0 ? NoQuestionChangedMessage(*id) : QStringLiteral("已删除第%1题").arg(*id));
    // The topic counts are refreshed for the subject that is checked, since the delete may have
    // changed them.
    FillSpecialCounts(rbtnKm1->isChecked() ? 0 : kSubjectFourClass, cbSpecial);
}

void TFrmDataModify::showRecord(const EditedQuestion& record) {
    lblChapterTitle->setText(record.chapterTitle);
    // The stored id may be written differently from what was typed. Setting it starts one more
    // load through edTestIDChange.
    if (edTestID->text() != record.testId)
        edTestID->setText(record.testId); // "07" becomes "7"; the change loads once more
    m_questionLoaded = record.question;
    memQuestion->setPlainText(m_questionLoaded);
    // The memo's text is read back rather than taken from the record, because the text shown need
    // not equal the stored text. TextToStore gets both.
    m_questionShown = memQuestion->toPlainText();
    m_analysisLoaded = record.analysis;
    memAnalysis->setPlainText(m_analysisLoaded);
    m_analysisShown = memAnalysis->toPlainText();
    for (int i = 0; i < 4; ++i) {
        // value(i) gives an empty text for an option the record lacks, so a missing option clears
        // its field.
        edOption[i]->setText(record.options.value(i));
        // Moving the cursor to the start keeps the beginning of a long option in view.
        edOption[i]->setCursorPosition(0);
    }
    showAnswer(record.answer);
    TickTopics(cbSpecial, record.specialId);
    showPicture(record);
}

void TFrmDataModify::showAnswer(const QString& answer) {
    const AnswerMarks marks = AnswerMarksOf(answer);
    const bool ticks[] = {marks.a, marks.b, marks.c, marks.d};
    for (int i = 0; i < 4; ++i)
        cbOption[i]->setChecked(ticks[i]);
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while both
    // 对 and 错 are set, which lets both be cleared.
    m_judgement->setExclusive(false);
    rbtnRight->setChecked(marks.right);
    rbtnWrong->setChecked(marks.wrong);
    m_judgement->setExclusive(true);
}

void TFrmDataModify::showPicture(const EditedQuestion& record) {
    // JPEG pictures are stretched to the box, GIFs are shown through showGif, and any other kind
    // clears the box.
    if (record.pictureKind == PictureKind::Jpeg) {
        imgTest->setStretch(true);
        imgTest->showJpeg(record.picture); // a missing or undecodable picture shows nothing
    } else if (record.pictureKind == PictureKind::Gif) {
        imgTest->showGif(record.picture);
    } else {
        imgTest->clearPicture();
    }
}

QString TFrmDataModify::questionText() const {
    return TextToStore(memQuestion->toPlainText(), m_questionShown, m_questionLoaded);
}

QString TFrmDataModify::analysisText() const {
    return TextToStore(memAnalysis->toPlainText(), m_analysisShown, m_analysisLoaded);
}

void TFrmDataModify::btnPrevClick() {
    if (!leaveAllowed())
        return;
    const std::optional<qint64> id = WholeNumber(edTestID->text());
    if (!id) {
        lblMsg->setText(IdNotWholeNumberMessage(edTestID->text()));
        return;
    }
    // Ids below 2 stay put: "1" gives "已经是第一题", and "5" moves to 4.
    if (*id < 2) {
        lblMsg->setText(QStringLiteral("已经是第一题"));
        return;
    }
    showId(QString::number(*id - 1));
    lblMsg->clear();
}

void TFrmDataModify::btnNextClick() {
    if (!leaveAllowed())
        return;
    const std::optional<qint64> id = WholeNumber(edTestID->text());
    if (!id) {
        lblMsg->setText(IdNotWholeNumberMessage(edTestID->text()));
        return;
    }
    // There is no upper bound. Going past the last id loads nothing and shows "不存在该题".
    showId(QString::number(*id + 1));
}

void TFrmDataModify::btnModifyClick() {
    const std::optional<qint64> id = WholeNumber(edTestID->text());
    if (!id) {
        lblMsg->setText(IdNotWholeNumberMessage(edTestID->text()));
        return;
    }
    // The same check as loadedIdOrSay: the controls must hold the question of this table and id,
    // or the save would write shown texts over another question.
    if (!m_loaded || m_loaded->table != EditTable || m_loaded->id != *id) {
        lblMsg->setText(
            QStringLiteral("第%1题没有读取成功，不能修改：请重新输入题号，读出该题后再修改。").arg(*id));
        return;
    }
    QuestionFields fields;
    fields.topics = TopicTextOf(TickedTopics(cbSpecial));
    fields.question = questionText();
    fields.optionA = edOption[0]->text();
    fields.optionB = edOption[1]->text();
    fields.optionC = edOption[2]->text();
    fields.optionD = edOption[3]->text();
    AnswerMarks marks;
    marks.a = cbOption[0]->isChecked();
    marks.b = cbOption[1]->isChecked();
    marks.c = cbOption[2]->isChecked();
    marks.d = cbOption[3]->isChecked();
    marks.right = rbtnRight->isChecked();
    marks.wrong = rbtnWrong->isChecked();
    fields.answer = AnswerTextOf(marks);
    fields.analysis = analysisText();
    // The bank is backed up once per showing, before the first save.
    backUpBeforeFirstChange();
    const int changed = DrvExecChanges(QuestionSaveSql(EditTable, fields, *id));
    if (changed < 0)
        return; // the failure has been shown
    if (changed == 0) {
        lblMsg->setText(NoQuestionChangedMessage(*id));
        return;
    }
    lblMsg->setText(QStringLiteral("修改成功!"));
    // The snapshot is retaken before an automatic move to the next id, so edTestIDChange does not
    // ask about the edits just saved.
    m_stateShown = editedState();
    FillSpecialCounts(rbtnKm1->isChecked() ? 0 : kSubjectFourClass, cbSpecial);
    if (cbAutoNext->isChecked())
        showId(QString::number(*id + 1));
}

void TFrmDataModify::backUpBeforeFirstChange() {
    if (m_backedUp)
        return;
    BackupBank(QStringLiteral("修改试题"));
    m_backedUp = true;
}

// Clicks on an empty box do nothing. A shown picture opens full size in FrmBigPic.
void TFrmDataModify::imgTestClick() {
    if (!imgTest->hasPicture())
        return;
    FrmBigPic->OpenPicture(imgTest->currentImage());
}
