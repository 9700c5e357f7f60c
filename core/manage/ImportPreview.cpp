#include "core/manage/ImportPreview.h"

#include "core/manage/BankImport.h"
#include "core/manage/ImportStatements.h"
#include "core/manage/ManageStatements.h"
#include "core/store/DrvHelper.h"
#include "core/workbook/WorkbookReader.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

enum Column { kChapter, kTopics, kQuestion, kPicName, kOptionA, kOptionB, kOptionC, kOptionD, kAnswer };

// The column of each import name in the header row (names compared without regard to case or
// surrounding blanks, the first of equal names counting); DrvError naming the missing ones.
QList<int> importColumnsOf(const SheetTable& sheet, const QString& workbookPath) {
    const QStringList header = sheet.rows.empty() ? QStringList() : sheet.rows.front();
    QList<int> columns;
    QStringList missing;
    for (const QString& name : ImportColumnNames()) {
        int found = -1;
        for (int c = 0; c < header.size() && found < 0; ++c)
            if (header.at(c).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                found = c;
        if (found < 0)
            missing << name;
        columns << found;
    }
    if (!missing.isEmpty())
        throw DrvError(
            QStringLiteral("工作簿“%1”的工作表“%2”第一行缺少列：%3。\r没有导入任何记录。")
                .arg(QDir::toNativeSeparators(workbookPath), sheet.name, missing.join(QStringLiteral("、"))));
    return columns;
}

bool isWhollyEmpty(const QStringList& row) {
    return std::all_of(row.begin(), row.end(), [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

QStringList optionsOf(const QStringList& values) {
    return values.mid(kOptionA, 4);
}

// A judgement is answered 对 or 错; a choice by distinct letters A to D, each naming an option with a text.
bool answerFitsOptions(const QString& answerText, const QStringList& options) {
    const QString answer = answerText.trimmed();
    if (answer == QStringLiteral("对") || answer == QStringLiteral("错"))
        return true;
    if (answer.isEmpty() || answer.size() > 4)
        return false;
    QSet<QChar> seen;
    for (const QChar letter : answer) {
        const int index = letter.unicode() - 'A';
        if (index < 0 || index > 3 || seen.contains(letter) || options.value(index).trimmed().isEmpty())
            return false;
        seen.insert(letter);
    }
    return true;
}

// The keys of the questions the table holds now.
struct BankKeys {
    QSet<QString> withOptions, withPicture;
};

BankKeys bankKeysOf(const QString& table) {
    BankKeys keys;
    for (ResultTable rows = DrvQuery(QuestionKeysSql(table)); !rows.Eof(); rows.Next()) {
        const QString question = rows.FieldValueAt(0);
        keys.withOptions.insert(QuestionOptionsKey(question, {rows.FieldValueAt(2), rows.FieldValueAt(3),
                                                              rows.FieldValueAt(4), rows.FieldValueAt(5)}));
        if (!rows.FieldValueAt(1).trimmed().isEmpty())
            keys.withPicture.insert(QuestionPictureKey(question, rows.FieldValueAt(1)));
    }
    return keys;
}

// Sorts one readable row into new or existing; an earlier row of the sheet with the same key counts too.
class RowSorter {
  public:
    explicit RowSorter(BankKeys bank) : m_bank(std::move(bank)) {}

    void sort(PreviewRow row, SheetPreview& preview) {
        const QString question = row.values.value(kQuestion);
        const QString optionsKey = QuestionOptionsKey(question, optionsOf(row.values));
        const QString picName = row.values.value(kPicName).trimmed();
        const QString pictureKey = picName.isEmpty() ? QString() : QuestionPictureKey(question, picName);
        if (m_bank.withOptions.contains(optionsKey) ||
            (!pictureKey.isEmpty() && m_bank.withPicture.contains(pictureKey))) {
            preview.existing.push_back(std::move(row));
            return;
        }
        int earlier = m_sheetRows.value(optionsKey);
        if (earlier == 0 && !pictureKey.isEmpty())
            earlier = m_sheetRows.value(pictureKey);
        if (earlier > 0) {
            row.note = QStringLiteral("与第 %1 行相同").arg(earlier);
            preview.existing.push_back(std::move(row));
            return;
        }
        m_sheetRows.insert(optionsKey, row.sheetRow);
        if (!pictureKey.isEmpty())
            m_sheetRows.insert(pictureKey, row.sheetRow);
        preview.fresh.push_back(std::move(row));
    }

  private:
    BankKeys m_bank;
    QHash<QString, int> m_sheetRows; // key → the sheet row that brought it first
};

void listMissingPictures(SheetPreview& preview) {
    const QDir folder(preview.folder);
    const QSet<QString> files = [&] {
        const QStringList names = folder.entryList(QDir::Files);
        return QSet<QString>(names.begin(), names.end());
    }();
    QSet<QString> listed;
    for (const auto* group : {&preview.fresh, &preview.existing})
        for (const PreviewRow& row : *group) {
            const QString name = row.values.value(kPicName).trimmed();
            if (!name.isEmpty() && !files.contains(name) && !listed.contains(name)) {
                listed.insert(name);
                preview.missingPictures << name;
            }
        }
}

} // namespace

std::vector<PreviewRow> RowsToStore(const SheetPreview& preview, ImportChoice choice) {
    if (choice == ImportChoice::Cancel)
        return {};
    std::vector<PreviewRow> rows = preview.fresh;
    if (choice == ImportChoice::All) {
        rows.insert(rows.end(), preview.existing.begin(), preview.existing.end());
        std::sort(rows.begin(), rows.end(),
                  [](const PreviewRow& a, const PreviewRow& b) { return a.sheetRow < b.sheetRow; });
    }
    return rows;
}

QString RowProblem(const QStringList& values) {
    if (values.value(kQuestion).trimmed().isEmpty())
        return QStringLiteral("没有题目（Question 为空）");
    if (!WholeNumber(values.value(kChapter)))
        return QStringLiteral("ChapterID“%1”不是整数").arg(values.value(kChapter));
    if (values.value(kAnswer).trimmed().isEmpty())
        return QStringLiteral("没有答案（Answer 为空）");
    if (!answerFitsOptions(values.value(kAnswer), optionsOf(values)))
        return QStringLiteral("答案“%1”与选项不符（应为“对”“错”或有内容的选项字母 A～D）")
            .arg(values.value(kAnswer));
    const QString picName = values.value(kPicName).trimmed();
    if (!picName.isEmpty() && !IsPlainFileName(picName))
        return QStringLiteral("图片名称“%1”含有文件夹，应只写文件名").arg(picName);
    return QString();
}

QString QuestionOptionsKey(const QString& question, const QStringList& options) {
    QStringList parts{QStringLiteral("o"), question.trimmed()};
    for (const QString& option : options)
        parts << option.trimmed();
    return parts.join(QChar(0));
}

QString QuestionPictureKey(const QString& question, const QString& picName) {
    return QStringList{QStringLiteral("p"), question.trimmed(), picName.trimmed()}.join(QChar(0));
}

SheetPreview PreviewSheet(const QString& workbookPath, const QString& table, const QString& pictureFolder) {
    const SheetTable sheet = ReadSheet(workbookPath, CheckedQuestionTable(table));
    const QList<int> columns = importColumnsOf(sheet, workbookPath);
    SheetPreview preview;
    preview.table = table;
    preview.folder = pictureFolder;
    RowSorter sorter(bankKeysOf(table));
    for (size_t r = 1; r < sheet.rows.size(); ++r) {
        // Wholly empty rows (left between blocks of questions, or formatted but never filled) are no rows.
        if (isWhollyEmpty(sheet.rows[r])) {
            ++preview.emptyRows;
            continue;
        }
        PreviewRow row;
        row.sheetRow = int(r) + 1;
        for (int column : columns)
            row.values << sheet.rows[r].value(column);
        row.note = RowProblem(row.values);
        if (!row.note.isEmpty()) {
            preview.refused.push_back(std::move(row));
            continue;
        }
        row.values[kChapter] = QString::number(*WholeNumber(row.values[kChapter])); // " 3 " as 3
        sorter.sort(std::move(row), preview);
    }
    listMissingPictures(preview);
    return preview;
}

QString PreviewSummary(const SheetPreview& preview) {
    return QStringLiteral("新题 %1 道，题库中已有 %2 道，不能导入 %3 行，缺少图片 %4 个")
        .arg(preview.fresh.size())
        .arg(preview.existing.size())
        .arg(preview.refused.size())
        .arg(preview.missingPictures.size());
}
