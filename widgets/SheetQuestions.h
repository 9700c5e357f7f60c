// What the practice display and the exam window share: the state of the answer sheet's current cell,
// moving through the sheet by question number, filling the sheet from a list of question ids, fetching
// the current question, and rewriting the current record after an answer. Each window adds its own
// display of the fetched question.
#pragma once

#include "core/practice/AnswerRules.h"
#include "widgets/AnswerSheet.h"

#include <QElapsedTimer>
#include <QString>

struct QuestionRecord;
class PictureBox;

class SheetQuestions {
  public:
    virtual ~SheetQuestions() = default;

    // State of the current cell.
    QString CurrentCell; // its SheetRecord; empty for an empty cell
    int QuestionCount = 0;
    int CurrentNo = 0;
    QString CurrentId;
    QString CorrectAnswer;
    QString RecordedAnswer;
    QString RecordedMark;
    QString CurrentSpecialID;

    // Makes question n current in the record store and then in the visible sheet; each real change of the
    // store's current cell parses and shows that cell.
    void SelectQuestion(int n);
    // Reads the record of (column, row) into the state; an empty cell empties CurrentCell only.
    void ParseSheetCell(int column, int row);
    // Forward wraps from the last question to the first; backward stops at the first. An empty current
    // cell goes to question 1. The question is shown again in every case.
    void StepQuestion(bool forward);
    // Fetches the current question and hands it to the window's display; a blank cell or a question no
    // longer in the bank leaves the display as it is. No window event runs in between, so a key or click
    // always acts on the question that is shown.
    void ShowQuestion();

  protected:
    explicit SheetQuestions(AnswerSheet::SelectOrder order) : m_order(order) {}
    // Connects the sheet: a change of its current cell parses and shows that cell.
    void attachSheet(AnswerSheet* sheet);
    AnswerSheet* answerSheet() const { return m_sheet; }
    // Lays the sheet out with one fresh record per question id, all of `table`.
    void fillSheet(const QStringList& ids, const QString& table);
    void parseCurrentCell();

    // The shown answer after `key` (the kind judged from CurrentSpecialID), and whether the key commits it.
    struct ComposedAnswer {
        AnswerKind kind = AnswerKind::None;
        QString answer;
        bool commits = false;
    };
    ComposedAnswer composeAnswer(const QString& shown, const QString& key) const;
    // Rewrites the current record's answer and mark and writes it back into the store.
    void recordAnswer(const QString& answer, const QString& mark);
    // The end of a commit: on to the next question when asked, the state read from the now current cell,
    // the sheet redrawn.
    void finishCommit(bool stepOn);

    // Pieces of a display: "n. question", two breaks, the options unless a judgement; the picture.
    QString questionText(const QuestionRecord& record) const;
    static void showPicture(PictureBox* box, const QuestionRecord& record);

    // The question table of the current record (the practice's CurrentTable, the exam's PaperTable).
    virtual QString recordTable() const = 0;
    virtual void setRecordTable(const QString& table) = 0;
    // The window's display of the fetched question; SpecialID and Answer are already in the state.
    virtual void showRecord(const QuestionRecord& record) = 0;

  private:
    void rememberShownQuestion(const QuestionRecord& record);
    AnswerSheet* m_sheet = nullptr;
    QString m_shownHash;
    QElapsedTimer m_shownSince;
    AnswerSheet::SelectOrder m_order;
};
