// The GUI-free rules of practice and exam: sheet records, question kinds, answers, texts and sizes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

inline const QString kCellPadding = QString(28, QLatin1Char(' '));

// ---- sheet records ----

// number + CellPadding + "{" id "}" + "[]" + "【-1】" + "《" table "》"
QString NewSheetRecord(int number, const QString& id, const QString& table);

struct SheetRecordFields {
    int number = 0;
    QString id;
    QString answer;
    QString mark;
    QString table;
};
SheetRecordFields ParseSheetRecord(const QString& record);

// The record after an answer: the first "[old]" and "【old】" replaced.
QString RecordWithAnswer(const QString& record, const QString& oldAnswer, const QString& oldMark,
                         const QString& newAnswer, const QString& newMark);

enum class CellColour { Teal, Green, Red };
CellColour SheetCellColour(const QString& record);

// ---- questions ----

struct QuestionKinds {
    bool single = false;
    bool multiple = false;
    bool judgement = false;
    bool any() const { return single || multiple || judgement; }
};
QuestionKinds KindsOf(const QString& specialId);

enum class AnswerKind { None, Single, Multiple, Judgement };
// The kind that judges: the last of C, D, E present.
AnswerKind JudgingKind(const QString& specialId);

// The learner's answer after pressing key ("A".."D", "对", "错", "OK") with `current` shown.
QString ComposeAnswer(AnswerKind kind, const QString& current, const QString& key);
// Whether pressing key gives a verdict (and so records the answer).
bool KeyGivesVerdict(AnswerKind kind, const QString& key);

// number ". " question, two breaks, then the option lines unless the question is a judgement.
QString QuestionDisplayText(int number, const QString& question, const QString& specialId, const QStringList& options,
                            const QString& lineBreak = QStringLiteral("\r"));
QString ChapterCaption(const QString& title, const QString& wrongTimes);

enum class PictureKind { None, Jpeg, Gif };
PictureKind PictureKindOf(const QString& picName);

// ---- controls ----

QStringList FontSizeItems();       // "字体大小", "10 px" … "30 px"
QStringList AutoNextItems();       // "学习模式", "3  秒跳转" … "25秒跳转"
QStringList SoundItems();          // "语音", "童声", "国语", "粤语", "英语"
int FontSizeOfItem(const QString& item); // 0 when the item carries no size
// Rounds to the nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value);
int SheetColumnWidth(int sheetWidth, int columns);
QString ClassLine(int car);
QString ModeTitleRemoved(const QString& caption);

// ---- the practice picture: pointer shapes and dragging ----

enum class PictureCursor { Move, Horizontal, Vertical, DiagonalNwSe, DiagonalNeSw };
PictureCursor PictureCursorAt(int x, int y, int width, int height);
// New bounds of a picture at `bounds` for a drag to (x, y) inside it, from a press at `down`.
QRect DraggedPicture(const QRect& bounds, PictureCursor cursor, int x, int y, QPoint down, QSize window);

// ---- the full-size picture window ----
QSize BigPictureWindowSize(QSize picture, int extraWidth, int extraHeight);
// Window rectangle for a showing: clamp to the screen, right edge, vertically centred.
QRect PlaceBigPicture(QSize window, QSize screen);
