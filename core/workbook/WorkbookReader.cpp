#include "core/workbook/WorkbookReader.h"

#include "core/store/DrvError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <freexl.h>
#include <memory>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

DrvError notAWorkbook(const QString& path, const QString& reason) {
    QString message = QStringLiteral("无法读取工作簿“%1”：它不是可以读取的 Excel 或 OpenDocument 工作簿"
                                     "（.xls、.xlsx、.ods），或者文件已损坏。")
                          .arg(shownPath(path));
    if (!reason.isEmpty())
        message += QStringLiteral("\r") + reason;
    return DrvError(message);
}

// FreeXL reads a text of up to about 8,100 characters; a longer one comes back cut short, and sometimes
// the whole workbook opens as nothing at all (FREEXL_OK without a handle).
constexpr qsizetype kXlsTextLimit = 8100;

QString saveAsAdvice() {
    return QStringLiteral("请在电子表格程序中把它另存为 .xlsx 或 .ods 工作簿，再导入另存的文件。");
}

DrvError xlsOpenedAsNothing(const QString& path) {
    return DrvError(
        QStringLiteral("无法读取工作簿“%1”：这个 Excel 97-2003 工作簿（.xls）的内容读不出来，"
                       "通常是因为其中有很长的文字（约 8,000 个字符以上），.xls 格式读不了这么长的文字。")
            .arg(shownPath(path)) +
        saveAsAdvice());
}

DrvError xlsTextTooLong(const QString& path, unsigned int row, unsigned short column) {
    return DrvError(
        QStringLiteral("无法读取工作簿“%1”：这个 Excel 97-2003 工作簿（.xls）第 %2 行第 %3 列有很长的文字"
                       "（约 8,000 个字符以上），.xls 格式只能读出它的前一部分。")
            .arg(shownPath(path), QString::number(row + 1), QString::number(column + 1)) +
        saveAsAdvice());
}

DrvError missingSheet(const QString& path, const QString& sheetName) {
    return DrvError(QStringLiteral("工作簿“%1”中没有名为“%2”的工作表。").arg(shownPath(path), sheetName));
}

QByteArray readHead(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DrvError(QStringLiteral("无法打开工作簿“%1”：%2").arg(shownPath(path), file.errorString()));
    return file.read(bytes);
}

// Drops the rows after the last one holding any text and pads every row to the same width.
void squareUp(SheetTable& sheet) {
    while (!sheet.rows.empty()) {
        const QStringList& last = sheet.rows.back();
        if (std::any_of(last.begin(), last.end(), [](const QString& c) { return !c.isEmpty(); }))
            break;
        sheet.rows.pop_back();
    }
    qsizetype width = 0;
    for (const QStringList& row : sheet.rows)
        width = std::max(width, row.size());
    for (QStringList& row : sheet.rows) {
        while (row.size() > width && row.back().isEmpty())
            row.removeLast();
        while (row.size() < width)
            row << QString();
    }
}

// ---- .xls through FreeXL ----

class XlsFile {
  public:
    explicit XlsFile(const QString& path) : m_path(path) {
        const int rc = freexl_open(QFile::encodeName(path).constData(), &m_handle);
        if (rc != FREEXL_OK) {
            close();
            throw notAWorkbook(path, QStringLiteral("FreeXL %1").arg(rc));
        }
        if (!m_handle)
            throw xlsOpenedAsNothing(path);
    }
    ~XlsFile() { close(); }
    XlsFile(const XlsFile&) = delete;
    XlsFile& operator=(const XlsFile&) = delete;

    QStringList sheetNames() const {
        unsigned int count = 0;
        if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            throw notAWorkbook(m_path, QString());
        QStringList names;
        for (unsigned short i = 0; i < count; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(m_handle, i, &name) != FREEXL_OK || !name)
                throw notAWorkbook(m_path, QString());
            names << QString::fromUtf8(name);
        }
        return names;
    }

    SheetTable read(const QString& sheetName) {
        const int index = int(sheetNames().indexOf(sheetName));
        if (index < 0)
            throw missingSheet(m_path, sheetName);
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK)
            throw notAWorkbook(m_path, QString());
        SheetTable sheet;
        sheet.name = sheetName;
        sheet.rows.reserve(rows);
        for (unsigned int r = 0; r < rows; ++r) {
            QStringList row;
            for (unsigned short c = 0; c < columns; ++c)
                row << cellText(r, c);
            sheet.rows.push_back(std::move(row));
        }
        return sheet;
    }

  private:
    QString cellText(unsigned int row, unsigned short column) const {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(m_handle, row, column, &value) != FREEXL_OK)
            throw notAWorkbook(m_path, QString());
        switch (value.type) {
        case FREEXL_CELL_INT:
            return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberCellText(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT: {
            const QString text =
                value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
            if (text.size() >= kXlsTextLimit)
                throw xlsTextTooLong(m_path, row, column);
            return text;
        }
        case FREEXL_CELL_DATE: // FreeXL writes dates as yyyy-mm-dd, times as hh:mm:ss
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
        default:
            return QString();
        }
    }

    void close() {
        if (m_handle)
            freexl_close(m_handle);
        m_handle = nullptr;
    }

    QString m_path;
    const void* m_handle = nullptr;
};

// ---- Office packages (zip) ----

// The parts of a zip package, read through orcus's zip reader.
class ZipPackage {
  public:
    explicit ZipPackage(const QString& path) : m_path(path) {
        try {
            m_stream = std::make_unique<orcus::zip_archive_stream_fd>(QFile::encodeName(path).constData());
            m_archive = std::make_unique<orcus::zip_archive>(m_stream.get());
            m_archive->load();
        } catch (const std::exception& error) {
            throw notAWorkbook(path, QString::fromUtf8(error.what()));
        }
    }

    // The part's bytes; empty when the package has no such part.
    QByteArray part(const QString& name) const {
        std::vector<unsigned char> bytes;
        try {
            if (!m_archive->read_file_entry(name.toStdString(), bytes))
                return QByteArray();
        } catch (const std::exception& error) {
            throw notAWorkbook(m_path, QString::fromUtf8(error.what()));
        }
        // orcus ends the entry's bytes with a terminating zero, which is no part of the XML.
        while (!bytes.empty() && bytes.back() == 0)
            bytes.pop_back();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }

    QByteArray requiredPart(const QString& name) const {
        QByteArray bytes = part(name);
        if (bytes.isEmpty())
            throw notAWorkbook(m_path, QStringLiteral("缺少 ") + name);
        return bytes;
    }

    const QString& path() const { return m_path; }

  private:
    QString m_path;
    std::unique_ptr<orcus::zip_archive_stream_fd> m_stream;
    std::unique_ptr<orcus::zip_archive> m_archive;
};

void throwOnXmlError(const QXmlStreamReader& xml, const QString& path) {
    if (xml.hasError())
        throw notAWorkbook(path, xml.errorString());
}

// ---- Dates: every format gives yyyy-MM-dd (yyyy-MM-dd hh:mm:ss, hh:mm:ss), as FreeXL does for .xls ----

enum class DateKind { None, Date, DateTime, Time };

QString dateText(const QDate& date, const QTime& time, DateKind kind) {
    switch (kind) {
    case DateKind::Date:
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    case DateKind::DateTime:
        return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
               time.toString(QStringLiteral("HH:mm:ss"));
    case DateKind::Time:
        return time.toString(QStringLiteral("HH:mm:ss"));
    default:
        return QString();
    }
}

// A spreadsheet serial number: days since 30 December 1899 (1 January 1904 in the 1904 system), the
// fraction the time of day. Serials below 61 count a 29 February 1900 that never was, as Excel does.
QString serialDateText(double serial, DateKind kind, bool system1904) {
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return NumberCellText(serial);
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = qRound64((serial - double(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QDate base = system1904 ? QDate(1904, 1, 1) : days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return dateText(base.addDays(days), QTime(0, 0).addSecs(int(seconds)), kind);
}

// "2024-03-05" or "2024-03-05T10:20:30.5" as yyyy-MM-dd or yyyy-MM-dd hh:mm:ss.
QString isoDateText(const QString& value) {
    const QDateTime dateTime = QDateTime::fromString(value.left(19), Qt::ISODate);
    if (value.size() > 10 && dateTime.isValid())
        return dateText(dateTime.date(), dateTime.time(), DateKind::DateTime);
    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    return date.isValid() ? dateText(date, QTime(), DateKind::Date) : value;
}

// "PT10H20M30S" as hh:mm:ss.
QString isoDurationTimeText(const QString& value) {
    static const QRegularExpression duration(QStringLiteral("^PT(\\d+)H(\\d+)M(\\d+)(?:[.,]\\d+)?S$"));
    const QRegularExpressionMatch match = duration.match(value);
    if (!match.hasMatch())
        return value;
    const QTime time(match.captured(1).toInt() % 24, match.captured(2).toInt(), match.captured(3).toInt());
    return time.isValid() ? dateText(QDate(), time, DateKind::Time) : value;
}

// What a number format shows: a date, a time, both, or neither. Quoted texts, escaped characters and
// bracketed parts (colours, locales) say nothing; an elapsed time ([h]) is a time.
DateKind formatCodeKind(const QString& code) {
    bool date = false, time = false, month = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == QLatin1Char('"')) {
            i = code.indexOf(QLatin1Char('"'), i + 1);
            if (i < 0)
                break;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i);
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            time = time || inside.startsWith(QLatin1Char('h')) || inside.startsWith(QLatin1Char('s')) ||
                   inside.startsWith(QLatin1Char('m'));
            if (close < 0)
                break;
            i = close;
        } else if (c == QLatin1Char('y') || c == QLatin1Char('d')) {
            date = true;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('s')) {
            time = true;
        } else if (c == QLatin1Char('m')) {
            month = true; // a month, unless the format shows a time (then most likely minutes)
        } else if (c == QLatin1Char(';')) {
            break; // the first section decides
        }
    }
    date = date || (month && !time);
    return date && time ? DateKind::DateTime : date ? DateKind::Date : time ? DateKind::Time : DateKind::None;
}

// The built-in number formats that show dates and times (the Chinese, Japanese and Korean ones included).
DateKind builtInFormatKind(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 58))
        return DateKind::Date;
    if (id == 22)
        return DateKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47))
        return DateKind::Time;
    return DateKind::None;
}

// ---- .xlsx: the workbook's parts read directly ----
// orcus's spreadsheet model leaves texts written into the cells themselves (t="inlineStr") empty, as
// programs that make workbooks write them, so the parts are read here.

// "_x000D_" and the like stand for characters XML cannot carry.
QString decodeOoxmlEscapes(const QString& text) {
    if (!text.contains(QStringLiteral("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString decoded;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = escape.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        decoded += text.mid(last, match.capturedStart() - last);
        decoded += QChar(char16_t(match.captured(1).toUShort(nullptr, 16)));
        last = match.capturedEnd();
    }
    return decoded + text.mid(last);
}

// The text of a string item (a shared string or an inline one): its t elements, runs included, phonetic
// runs (rPh) left out. Reads to the item's end element.
QString readStringItem(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return decodeOoxmlEscapes(text);
}

// "AB12" → column 27, row 11 (from 0); false for anything else.
bool parseCellReference(QStringView reference, int& column, int& row) {
    int c = 0, i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        c = c * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    const int r = reference.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || c > 16384 || r > 1048576)
        return false;
    column = c - 1;
    row = r - 1;
    return true;
}

QString partDirectory(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target as a part name: absolute ("/xl/…") or relative to the source part's folder.
QString resolvePart(const QString& sourcePart, const QString& target) {
    const QString joined =
        target.startsWith(QLatin1Char('/')) ? target.mid(1) : partDirectory(sourcePart) + target;
    return QDir::cleanPath(joined);
}

QString relationshipsPartOf(const QString& part) {
    return partDirectory(part) + QStringLiteral("_rels/") + part.mid(partDirectory(part).size()) +
           QStringLiteral(".rels");
}

struct Relationship {
    QString id;
    QString type; // the last word of the type URI: "officeDocument", "worksheet", "sharedStrings"
    QString target;
};

QList<Relationship> readRelationships(const QByteArray& xmlText, const QString& path) {
    QList<Relationship> relationships;
    QXmlStreamReader xml(xmlText);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString type = a.value(QStringLiteral("Type")).toString();
            relationships << Relationship{a.value(QStringLiteral("Id")).toString(),
                                          type.mid(type.lastIndexOf(QLatin1Char('/')) + 1),
                                          a.value(QStringLiteral("Target")).toString()};
        }
    }
    throwOnXmlError(xml, path);
    return relationships;
}

class XlsxFile {
  public:
    explicit XlsxFile(const QString& path) : m_package(path) {
        m_workbookPart = QStringLiteral("xl/workbook.xml");
        for (const Relationship& r : readRelationships(m_package.part(QStringLiteral("_rels/.rels")), path))
            if (r.type == QLatin1String("officeDocument"))
                m_workbookPart = resolvePart(QString(), r.target);
        const QList<Relationship> relationships =
            readRelationships(m_package.requiredPart(relationshipsPartOf(m_workbookPart)), path);
        readSheetList(relationships);
        for (const Relationship& r : relationships) {
            if (r.type == QLatin1String("sharedStrings"))
                readSharedStrings(m_package.part(resolvePart(m_workbookPart, r.target)));
            else if (r.type == QLatin1String("styles"))
                readStyles(m_package.part(resolvePart(m_workbookPart, r.target)));
        }
    }

    QStringList sheetNames() const {
        QStringList names;
        for (const auto& [name, part] : m_sheets)
            names << name;
        return names;
    }

    SheetTable read(const QString& sheetName) {
        const auto found = std::find_if(m_sheets.begin(), m_sheets.end(),
                                        [&](const auto& sheet) { return sheet.first == sheetName; });
        if (found == m_sheets.end())
            throw missingSheet(m_package.path(), sheetName);
        SheetTable sheet;
        sheet.name = sheetName;
        readCells(m_package.requiredPart(found->second), sheet);
        return sheet;
    }

  private:
    void readSheetList(const QList<Relationship>& relationships) {
        QXmlStreamReader xml(m_package.requiredPart(m_workbookPart));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
                const QStringView system = xml.attributes().value(QStringLiteral("date1904"));
                m_system1904 = system == QLatin1String("1") || system == QLatin1String("true");
            }
            if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            // The relationship id is namespaced; its prefix is the writer's choice.
            QString id;
            for (const QXmlStreamAttribute& attribute : a)
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
            for (const Relationship& r : relationships)
                if (r.id == id)
                    m_sheets.emplace_back(a.value(QStringLiteral("name")).toString(),
                                          resolvePart(m_workbookPart, r.target));
        }
        throwOnXmlError(xml, m_package.path());
    }

    void readSharedStrings(const QByteArray& xmlText) {
        QXmlStreamReader xml(xmlText);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                m_sharedStrings << readStringItem(xml);
        }
        throwOnXmlError(xml, m_package.path());
    }

    // The kind of date each cell style shows, by the style's number format.
    void readStyles(const QByteArray& xmlText) {
        QXmlStreamReader xml(xmlText);
        QHash<int, DateKind> customFormats;
        bool inCellStyles = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
                inCellStyles = false;
            if (!xml.isStartElement())
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("numFmt"))
                customFormats.insert(a.value(QStringLiteral("numFmtId")).toInt(),
                                     formatCodeKind(a.value(QStringLiteral("formatCode")).toString()));
            else if (xml.name() == QLatin1String("cellXfs"))
                inCellStyles = true;
            else if (inCellStyles && xml.name() == QLatin1String("xf")) {
                const int id = a.value(QStringLiteral("numFmtId")).toInt();
                m_styleDateKinds << customFormats.value(id, builtInFormatKind(id));
            }
        }
        throwOnXmlError(xml, m_package.path());
    }

    void readCells(const QByteArray& xmlText, SheetTable& sheet) const {
        QXmlStreamReader xml(xmlText);
        int row = -1, column = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("row")) {
                bool ok = false;
                const int r = xml.attributes().value(QStringLiteral("r")).toInt(&ok);
                row = ok && r >= 1 && r <= 1048576 ? r - 1 : row + 1;
                column = -1;
            } else if (xml.name() == QLatin1String("c") && row >= 0) {
                int c = column + 1, r = row;
                if (parseCellReference(xml.attributes().value(QStringLiteral("r")), c, r))
                    row = r;
                column = c;
                const QString text = readCell(xml);
                if (text.isEmpty() || column >= 16384)
                    continue;
                if (sheet.rows.size() <= size_t(row))
                    sheet.rows.resize(size_t(row) + 1);
                QStringList& cells = sheet.rows[size_t(row)];
                while (cells.size() <= column)
                    cells << QString();
                cells[column] = text;
            }
        }
        throwOnXmlError(xml, m_package.path());
    }

    // Reads a cell to its end element: the shared string, the text in place, the number, the formula's
    // result or the truth value it holds.
    QString readCell(QXmlStreamReader& xml) const {
        const QString type = xml.attributes().value(QStringLiteral("t")).toString();
        const DateKind dateKind = m_styleDateKinds.value(xml.attributes().value(QStringLiteral("s")).toInt());
        QString value, inlineText;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v"))
                value = xml.readElementText();
            else if (xml.name() == QLatin1String("is"))
                inlineText = readStringItem(xml);
            else
                xml.skipCurrentElement();
        }
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.toInt(&ok);
            return ok ? m_sharedStrings.value(index) : QString();
        }
        if (type == QLatin1String("inlineStr"))
            return inlineText;
        if (type == QLatin1String("d"))
            return isoDateText(value);
        if (type == QLatin1String("str"))
            return decodeOoxmlEscapes(value);
        if (type == QLatin1String("b"))
            return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (type == QLatin1String("e") || value.isEmpty())
            return QString();
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && dateKind != DateKind::None)
            return serialDateText(number, dateKind, m_system1904);
        return ok ? NumberCellText(number) : value;
    }

    ZipPackage m_package;
    QString m_workbookPart;
    std::vector<std::pair<QString, QString>> m_sheets; // name, part, in workbook order
    QStringList m_sharedStrings;
    QList<DateKind> m_styleDateKinds; // by cell style index
    bool m_system1904 = false;
};

// ---- .ods: the package's content.xml read directly ----
// orcus's spreadsheet model keeps only the last paragraph of a cell that holds several lines, so the
// OpenDocument sheets are read here: each text:p of a cell is one line.

const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
// Repeats beyond this many rows or columns of the same non-empty cell are not believed.
constexpr int kMaxRepeat = 1 << 20;

class OdsFile {
  public:
    explicit OdsFile(const QString& path)
        : m_path(path), m_content(ZipPackage(path).requiredPart(QStringLiteral("content.xml"))) {}

    QStringList sheetNames() const {
        QStringList names;
        QXmlStreamReader xml(m_content);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && isTable(xml)) {
                names << xml.attributes().value(kTableNs, QStringLiteral("name")).toString();
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            throw notAWorkbook(m_path, xml.errorString());
        return names;
    }

    SheetTable read(const QString& sheetName) {
        QXmlStreamReader xml(m_content);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && isTable(xml) &&
                xml.attributes().value(kTableNs, QStringLiteral("name")) == sheetName)
                return readTable(xml, sheetName);
        }
        if (xml.hasError())
            throw notAWorkbook(m_path, xml.errorString());
        throw missingSheet(m_path, sheetName);
    }

  private:
    static bool isTable(const QXmlStreamReader& xml) {
        return xml.namespaceUri() == kTableNs && xml.name() == QLatin1String("table");
    }

    static int repeatCount(const QXmlStreamReader& xml, const char* attribute) {
        const int n = xml.attributes().value(kTableNs, QLatin1String(attribute)).toInt();
        return std::clamp(n, 1, kMaxRepeat);
    }

    SheetTable readTable(QXmlStreamReader& xml, const QString& sheetName) {
        SheetTable sheet;
        sheet.name = sheetName;
        int pendingEmptyRows = 0;
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                --depth;
                continue;
            }
            if (!xml.isStartElement())
                continue;
            if (xml.namespaceUri() == kTableNs && xml.name() == QLatin1String("table-row")) {
                const int repeat = repeatCount(xml, "number-rows-repeated");
                const QStringList row = readRow(xml);
                if (std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); })) {
                    pendingEmptyRows += repeat;
                    continue;
                }
                for (; pendingEmptyRows > 0; --pendingEmptyRows)
                    sheet.rows.push_back(QStringList());
                for (int i = 0; i < repeat; ++i)
                    sheet.rows.push_back(row);
                continue;
            }
            ++depth; // table:table-header-rows, table:table-row-group and the like hold rows too
        }
        if (xml.hasError())
            throw notAWorkbook(m_path, xml.errorString());
        return sheet;
    }

    // Reads a row up to its end element; empty cells after the last filled one are not kept.
    QStringList readRow(QXmlStreamReader& xml) {
        QStringList row;
        int pendingEmptyCells = 0;
        while (xml.readNextStartElement()) {
            const bool cell =
                xml.namespaceUri() == kTableNs && (xml.name() == QLatin1String("table-cell") ||
                                                   xml.name() == QLatin1String("covered-table-cell"));
            if (!cell) {
                xml.skipCurrentElement();
                continue;
            }
            const int repeat = repeatCount(xml, "number-columns-repeated");
            const QString text = readCell(xml);
            if (text.isEmpty()) {
                pendingEmptyCells += repeat;
                continue;
            }
            for (; pendingEmptyCells > 0; --pendingEmptyCells)
                row << QString();
            for (int i = 0; i < repeat && row.size() < 16384; ++i)
                row << text;
        }
        return row;
    }

    static QString readCell(QXmlStreamReader& xml) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView type = attributes.value(kOfficeNs, QStringLiteral("value-type"));
        QStringList lines;
        while (xml.readNextStartElement()) {
            if (xml.namespaceUri() == kTextNs && xml.name() == QLatin1String("p"))
                lines << readParagraph(xml);
            else
                xml.skipCurrentElement();
        }
        if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
            type == QLatin1String("currency"))
            return NumberCellText(attributes.value(kOfficeNs, QStringLiteral("value")).toDouble());
        if (type == QLatin1String("date"))
            return isoDateText(attributes.value(kOfficeNs, QStringLiteral("date-value")).toString());
        if (type == QLatin1String("time"))
            return isoDurationTimeText(attributes.value(kOfficeNs, QStringLiteral("time-value")).toString());
        if (type == QLatin1String("boolean"))
            return attributes.value(kOfficeNs, QStringLiteral("boolean-value")) == QLatin1String("true")
                       ? QStringLiteral("TRUE")
                       : QStringLiteral("FALSE");
        return lines.join(QLatin1Char('\n'));
    }

    // The text of a paragraph with its spans and links; text:s, text:tab and text:line-break as characters.
    static QString readParagraph(QXmlStreamReader& xml) {
        QString text;
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isEndElement()) {
                --depth;
            } else if (xml.isStartElement()) {
                ++depth;
                if (xml.namespaceUri() != kTextNs)
                    continue;
                if (xml.name() == QLatin1String("s"))
                    text += QString(
                        std::clamp(xml.attributes().value(kTextNs, QStringLiteral("c")).toInt(), 1, 1000),
                        QLatin1Char(' '));
                else if (xml.name() == QLatin1String("tab"))
                    text += QLatin1Char('\t');
                else if (xml.name() == QLatin1String("line-break"))
                    text += QLatin1Char('\n');
                else if (xml.name() == QLatin1String("note")) {
                    xml.skipCurrentElement();
                    --depth;
                }
            }
        }
        return text;
    }

    QString m_path;
    QByteArray m_content;
};

template <typename Work> auto withWorkbook(const QString& path, Work work) {
    switch (DetectWorkbookFormat(path)) {
    case WorkbookFormat::Xls: {
        XlsFile file(path);
        return work(file);
    }
    case WorkbookFormat::Xlsx: {
        XlsxFile file(path);
        return work(file);
    }
    case WorkbookFormat::Ods: {
        OdsFile file(path);
        return work(file);
    }
    default:
        throw notAWorkbook(path, QString());
    }
}

} // namespace

QString NumberCellText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

WorkbookFormat DetectWorkbookFormat(const QString& path) {
    if (QFileInfo(path).isDir())
        throw DrvError(QStringLiteral("无法打开工作簿“%1”：这是一个文件夹。").arg(shownPath(path)));
    const QByteArray head = readHead(path, 8);
    static const QByteArray oleSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");
    if (head.startsWith(oleSignature))
        return WorkbookFormat::Xls;
    if (!head.startsWith("PK\x03\x04"))
        return WorkbookFormat::Unknown;
    // A zip package: OpenDocument names its kind in the part "mimetype", Office Open XML in its content
    // types.
    const ZipPackage package(path);
    if (package.part(QStringLiteral("mimetype")).startsWith("application/vnd.oasis.opendocument.spreadsheet"))
        return WorkbookFormat::Ods;
    const QByteArray types = package.part(QStringLiteral("[Content_Types].xml"));
    if (types.contains("spreadsheetml.sheet.main") || types.contains("ms-excel.sheet.macroEnabled.main"))
        return WorkbookFormat::Xlsx;
    return WorkbookFormat::Unknown;
}

QStringList WorkbookSheetNames(const QString& path) {
    return withWorkbook(path, [](auto& file) { return file.sheetNames(); });
}

SheetTable ReadSheet(const QString& path, const QString& sheetName) {
    SheetTable sheet = withWorkbook(path, [&](auto& file) { return file.read(sheetName); });
    squareUp(sheet);
    return sheet;
}
