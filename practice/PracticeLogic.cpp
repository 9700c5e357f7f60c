#include "practice/PracticeLogic.h"

#include "store/StringHelper.h"

#include <cmath>

QString NewSheetRecord(int number, const QString& id, const QString& table) {
    return QString::number(number) + kCellPadding + QLatin1Char('{') + id + QLatin1Char('}') + QStringLiteral("[]") +
           QStringLiteral("【-1】") + QStringLiteral("《") + table + QStringLiteral("》");
}

SheetRecordFields ParseSheetRecord(const QString& record) {
    SheetRecordFields f;
    f.number = TextFromIndexTo(record, 0, kCellPadding + QLatin1Char('{')).toInt();
    f.id = TextBetween(record, QStringLiteral("{"), QStringLiteral("}"));
    f.answer = TextBetween(record, QStringLiteral("["), QStringLiteral("]"));
    f.mark = TextBetween(record, QStringLiteral("【"), QStringLiteral("】"));
    f.table = TextBetween(record, QStringLiteral("《"), QStringLiteral("》"));
    return f;
}

namespace {
QString replaceFirst(QString text, const QString& what, const QString& with) {
    const int at = int(text.indexOf(what));
    if (at >= 0)
        text.replace(at, what.size(), with);
    return text;
}
} // namespace

QString RecordWithAnswer(const QString& record, const QString& oldAnswer, const QString& oldMark,
                         const QString& newAnswer, const QString& newMark) {
    QString result = replaceFirst(record, QLatin1Char('[') + oldAnswer + QLatin1Char(']'),
                                  QLatin1Char('[') + newAnswer + QLatin1Char(']'));
    return replaceFirst(result, QStringLiteral("【") + oldMark + QStringLiteral("】"),
                        QStringLiteral("【") + newMark + QStringLiteral("】"));
}

CellColour SheetCellColour(const QString& record) {
    if (record.contains(QStringLiteral("【1】")))
        return CellColour::Green;
    if (record.contains(QStringLiteral("【0】")))
        return CellColour::Red;
    return CellColour::Teal;
}

QuestionKinds KindsOf(const QString& specialId) {
    const QString upper = specialId.toUpper();
    return {upper.contains(QLatin1Char('C')), upper.contains(QLatin1Char('D')), upper.contains(QLatin1Char('E'))};
}

AnswerKind JudgingKind(const QString& specialId) {
    const QuestionKinds kinds = KindsOf(specialId);
    if (kinds.judgement)
        return AnswerKind::Judgement;
    if (kinds.multiple)
        return AnswerKind::Multiple;
    if (kinds.single)
        return AnswerKind::Single;
    return AnswerKind::None;
}

QString ComposeAnswer(AnswerKind kind, const QString& current, const QString& key) {
    switch (kind) {
    case AnswerKind::Single:
    case AnswerKind::Judgement:
        return key;
    case AnswerKind::Multiple: {
        QString t = current;
        const int at = int(t.indexOf(key));
        if (at >= 0)
            t.remove(at, key.size());
        else
            t += key;
        QString letters;
        for (const QString& letter : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
            if (t.contains(letter))
                letters += letter;
        return letters;
    }
    case AnswerKind::None:
        break;
    }
    return current;
}

bool KeyGivesVerdict(AnswerKind kind, const QString& key) {
    return kind == AnswerKind::Single || kind == AnswerKind::Judgement ||
           (kind == AnswerKind::Multiple && key == QStringLiteral("OK"));
}

QString QuestionDisplayText(int number, const QString& question, const QString& specialId, const QStringList& options,
                            const QString& lineBreak) {
    QString text = QString::number(number) + QStringLiteral(". ") + question + lineBreak + lineBreak;
    if (!specialId.toUpper().contains(QLatin1Char('E'))) {
        const QStringList letters = {"A. ", "B. ", "C. ", "D. "};
        QStringList lines;
        for (int i = 0; i < 4; ++i)
            lines << letters[i] + options.value(i);
        text += lines.join(lineBreak);
    }
    return text;
}

QString ChapterCaption(const QString& title, const QString& wrongTimes) {
    QString caption = QStringLiteral("【章节: ") + title + QStringLiteral("】");
    if (wrongTimes != QStringLiteral("0") && !wrongTimes.trimmed().isEmpty())
        caption += QStringLiteral("   【本题已做错 ") + wrongTimes + QStringLiteral(" 次】");
    return caption;
}

PictureKind PictureKindOf(const QString& picName) {
    const QString upper = picName.toUpper();
    if (upper.contains(QStringLiteral("JPG")))
        return PictureKind::Jpeg;
    if (upper.contains(QStringLiteral("GIF")))
        return PictureKind::Gif;
    return PictureKind::None;
}

QStringList FontSizeItems() {
    QStringList items{QStringLiteral("字体大小")};
    for (int k = 10; k <= 30; ++k)
        items << QString::number(k) + QStringLiteral(" px");
    return items;
}

QStringList AutoNextItems() {
    QStringList items{QStringLiteral("学习模式")};
    for (int k = 3; k <= 25; ++k)
        items << QString::number(k) + (k < 10 ? QStringLiteral("  ") : QString()) + QStringLiteral("秒跳转");
    return items;
}

QStringList SoundItems() {
    return {QStringLiteral("语音"), QStringLiteral("童声"), QStringLiteral("国语"), QStringLiteral("粤语"),
            QStringLiteral("英语")};
}

int FontSizeOfItem(const QString& item) {
    QString text = item;
    const int at = int(text.indexOf(QStringLiteral(" px")));
    if (at < 0)
        return 0;
    text.remove(at, 3);
    return text.toInt();
}

int RoundHalfEven(double value) { return int(std::nearbyint(value)); } // default rounding mode: to even

int SheetColumnWidth(int sheetWidth, int columns) {
    return columns > 0 ? RoundHalfEven(double(sheetWidth - 40) / columns) : 0;
}

QString ClassLine(int car) {
    switch (car) {
    case 1:
        return QStringLiteral("当前题库：小车类（科目一）");
    case 2:
        return QStringLiteral("当前题库：客车类（科目一）");
    case 3:
        return QStringLiteral("当前题库：货车类（科目一）");
    case 4:
        return QStringLiteral("当前题库：恢复驾驶资格类");
    case 5:
        return QStringLiteral("当前题库：安全文明驾驶常识类（科目四）");
    default:
        return QString();
    }
}

QString ModeTitleRemoved(const QString& caption) {
    if (!caption.contains(QStringLiteral("「")))
        return caption;
    QString result = caption;
    const QString segment = TextWithMarkers(caption, QStringLiteral("「"), QStringLiteral("」"));
    const int at = int(result.indexOf(segment));
    if (!segment.isEmpty() && at >= 0)
        result.remove(at, segment.size());
    return result;
}

PictureCursor PictureCursorAt(int x, int y, int w, int h) {
    const int band = 4;
    if (x < band && y < band)
        return PictureCursor::DiagonalNwSe;
    if (w - x < band && h - y < band)
        return PictureCursor::DiagonalNwSe;
    if (w - x < band && y < band)
        return PictureCursor::DiagonalNeSw;
    if (x < band && h - y < band)
        return PictureCursor::DiagonalNeSw;
    if (y < band || h - y < band)
        return PictureCursor::Vertical;
    if (x < band || w - x < band)
        return PictureCursor::Horizontal;
    return PictureCursor::Move;
}

QRect DraggedPicture(const QRect& bounds, PictureCursor cursor, int x, int y, QPoint down, QSize window) {
    QRect result = bounds;
    if (cursor == PictureCursor::Move) {
        result.moveTo(bounds.left() + x - down.x(), bounds.top() + y - down.y());
        return result;
    }
    result.setWidth(std::min(std::max(x, 10), window.width() - bounds.left()));
    result.setHeight(std::min(std::max(y, 10), window.height() - bounds.top()));
    return result;
}

QSize BigPictureWindowSize(QSize picture, int extraWidth, int extraHeight) {
    return {picture.width() + extraWidth, picture.height() + extraHeight};
}

QRect PlaceBigPicture(QSize window, QSize screen) {
    const int width = std::min(window.width(), screen.width());
    const int height = std::min(window.height(), screen.height());
    return {screen.width() - width, (screen.height() - height) / 2, width, height};
}
