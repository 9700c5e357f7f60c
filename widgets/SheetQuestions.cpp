#include "widgets/SheetQuestions.h"

#include "core/store/BankSchema.h"
#include "widgets/LearnerProgress.h"

#include <climits>

#include "core/practice/QuestionRecord.h"
#include "core/practice/QuestionText.h"
#include "core/practice/SheetRecord.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"
#include "widgets/PictureBox.h"

void SheetQuestions::attachSheet(AnswerSheet* sheet) {
    m_sheet = sheet;
    m_sheet->onRecordCellChanging = [this](int c, int r) {
        ParseSheetCell(c, r);
        ShowQuestion();
    };
}

void SheetQuestions::fillSheet(const QStringList& ids, const QString& table) {
    QuestionCount = int(ids.size());
    m_sheet->layoutQuestions(QuestionCount,
                             [&](int number) { return NewSheetRecord(number, ids.at(number - 1), table); });
}

void SheetQuestions::SelectQuestion(int n) {
    const int columns = m_sheet->columns();
    m_sheet->selectCell((n - 1) % columns, (n - 1) / columns, m_order);
}

void SheetQuestions::ParseSheetCell(int column, int row) {
    CurrentCell = m_sheet->sheet()->record(column, row);
    if (CurrentCell.isEmpty())
        return;
    const SheetRecordFields fields = ParseSheetRecord(CurrentCell);
    CurrentNo = fields.number;
    CurrentId = fields.id;
    RecordedAnswer = fields.answer;
    RecordedMark = fields.mark;
    setRecordTable(fields.table);
}

void SheetQuestions::parseCurrentCell() {
    ParseSheetCell(m_sheet->recordColumn(), m_sheet->recordRow());
}

void SheetQuestions::StepQuestion(bool forward) {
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

void SheetQuestions::ShowQuestion() {
    if (CurrentCell.trimmed().isEmpty())
        return;
    const std::optional<QuestionRecord> record = ReadQuestionRecord(recordTable(), CurrentId);
    if (!record)
        return;
    CurrentSpecialID = record->specialId;
    CorrectAnswer = record->answer;
    rememberShownQuestion(*record);
    showRecord(*record);
}

// What the progress file needs of the shown question: its hash and when it appeared.
void SheetQuestions::rememberShownQuestion(const QuestionRecord& record) {
    m_shownHash = QuestionHash(record.question, record.options, CorrectAnswer);
    m_shownSince.start();
}

SheetQuestions::ComposedAnswer SheetQuestions::composeAnswer(const QString& shown, const QString& key) const {
    ComposedAnswer composed;
    composed.kind = JudgingKind(CurrentSpecialID);
    composed.answer = ComposeAnswer(composed.kind, shown, key);
    composed.commits = KeyCommits(composed.kind, key);
    return composed;
}

void SheetQuestions::recordAnswer(const QString& answer, const QString& mark) {
    CurrentCell = RecordWithAnswer(CurrentCell, RecordedAnswer, RecordedMark, answer, mark);
    m_sheet->setCurrentRecord(CurrentCell);
    AnswerEvent event;
    event.subject = recordTable() == kTableKm4 ? kProgressSubjectFour : kProgressSubjectOne;
    event.question = CurrentId.toInt();
    event.hash = m_shownHash;
    event.right = answer == CorrectAnswer;
    event.millis = m_shownSince.isValid() ? int(std::min<qint64>(m_shownSince.elapsed(), INT_MAX)) : 0;
    event.at = QDateTime::currentDateTime();
    RecordLearnerAnswer(event);
}

void SheetQuestions::finishCommit(bool stepOn) {
    if (stepOn)
        StepQuestion(true);
    parseCurrentCell();
    m_sheet->viewport()->update();
}

QString SheetQuestions::questionText(const QuestionRecord& record) const {
    // The labels break lines at line feeds.
    return QuestionDisplayText(CurrentNo, record.question, CurrentSpecialID, record.options,
                               QStringLiteral("\n"));
}

void SheetQuestions::showPicture(PictureBox* box, const QuestionRecord& record) {
    box->showQuestionPicture(record.picName, record.picture);
}
