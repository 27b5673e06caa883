/*
 * Turns sheets of typed cells into an .xlsx file and checks the result before the target is
 * touched. WriteWorkbook has the library build the workbook in a temporary folder, reopens it as a
 * zip to see that its sheets and shared strings end properly, then reads it into memory and hands
 * the bytes to WriteFileAtomically. A failure in an earlier step therefore leaves the target path
 * alone. WriteWorkbook passes sheet names on unchanged, so callers prepare them with SheetNames
 * first.
 */
#include "files/workbook.h"

#include "files/textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <map>
#include <unzip.h>
#include <xlsxwriter.h>

namespace files {

namespace {

// Counted in characters, not bytes: an "ä" takes two bytes in UTF-8 but only one of the 31 places.
constexpr std::size_t kMaxSheetName = 31;
constexpr std::size_t kMaxCellText = 32767; // characters of a cell
constexpr double kMaxColumnWidth = 60;
// A workbook larger than this is not read back into memory to be saved.
constexpr qint64 kMaxWorkbookBytes = qint64(1) << 31;

// The library prints numbers with the thread's LC_NUMERIC; a German locale would write
// decimal commas into the XML.
class CLocaleScope {
  public:
    // If newlocale fails, the thread keeps its locale and Active() is false; WriteInto then gives
    // up rather than risk decimal commas.
    CLocaleScope() : c_(newlocale(LC_ALL_MASK, "C", locale_t(nullptr))) {
        if (c_) previous_ = uselocale(c_);
    }
    // The thread goes back to its earlier locale first, because a locale still in use must not be
    // freed.
    ~CLocaleScope() {
        if (!c_) return;
        uselocale(previous_);
        freelocale(c_);
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;
    bool Active() const { return c_ != locale_t(nullptr); }

  private:
    locale_t c_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

// Characters (code points) of a UTF-8 text.
std::size_t Characters(const std::string &text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the three bytes of
    // "€" count as one.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string &text, std::size_t count) {
    std::size_t seen = 0;
    // The cut falls just before the first byte of the next character, so none is split: two
    // characters of "äbc" end at byte 3 and give "äb".
    for (std::size_t k = 0; k < text.size(); ++k)
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80 && seen++ == count)
            return text.substr(0, k);
    return text;
}

QString Lower(const std::string &text) {
    return QString::fromStdString(text).toCaseFolded();
}

// Two decimals give "0.00 %". The percent sign makes the spreadsheet multiply by 100 for display,
// which is why the cell holds the fraction.
std::string PercentFormat(int decimals) {
    return decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') + " %" : "0 %";
}

// Writes sheets into one open workbook and shares its formats among them. The formats belong to
// the workbook and are freed with it, so a writer must not be used after workbook_close.
class WorkbookWriter {
  public:
    WorkbookWriter(lxw_workbook *book, bool thousands) : book_(book), thousands_(thousands) {
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        money_ = workbook_add_format(book_);
        format_set_num_format(money_, "#,##0.00 \"€\"");
    }

    bool Add(const Sheet &sheet) {
        lxw_worksheet *ws = workbook_add_worksheet(book_, sheet.name.c_str());
        if (!ws) return false;
        std::vector<std::size_t> widths;
        std::size_t columns = 0;
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto &row = sheet.rows[r];
            columns = std::max(columns, row.size());
            // Rows may differ in length; the widths grow to the longest row so far.
            if (widths.size() < row.size()) widths.resize(row.size(), 0);
            const bool header = int(r) == sheet.header;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const tilgora::Cell &cell = row[c];
                // An empty cell is not written and adds no width, so a column of empty cells keeps
                // the library's default width.
                if (cell.kind == tilgora::Cell::Kind::Empty) continue;
                const std::string shown = tilgora::CellText(cell, thousands_);
                widths[c] = std::max(widths[c], Characters(shown));
                if (!Write(ws, lxw_row_t(r), lxw_col_t(c), cell, shown, header)) return false;
            }
        }
        // A longest text of 12 characters gives width 14; one of 70 would give 72 and is held at
        // 60.
        for (std::size_t c = 0; c < widths.size(); ++c)
            if (widths[c] > 0 &&
                worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c),
                                     std::min(double(widths[c] + 2), kMaxColumnWidth),
                                     nullptr) != LXW_NO_ERROR)
                return false;
        if (sheet.frozen > 0) worksheet_freeze_panes(ws, lxw_row_t(sheet.frozen), 0);
        // The filter spans the first column to the last column of the longest row. Without
        // columns, columns - 1 would wrap around to a huge number, hence the last test.
        if (sheet.header >= 0 && sheet.filterEnd >= sheet.header && columns > 0 &&
            worksheet_autofilter(ws, lxw_row_t(sheet.header), 0, lxw_row_t(sheet.filterEnd),
                                 lxw_col_t(columns - 1)) != LXW_NO_ERROR)
            return false;
        return true;
    }

  private:
    // Money and percentages are stored as numbers so that the spreadsheet can calculate with them;
    // the rest is stored as the text shown. A number in the header row is not bold, since its
    // number format takes the place of the bold one.
    bool Write(lxw_worksheet *ws, lxw_row_t r, lxw_col_t c, const tilgora::Cell &cell,
               const std::string &shown, bool header) {
        lxw_format *const plain = header ? bold_ : nullptr;
        switch (cell.kind) {
        case tilgora::Cell::Kind::Money:
            // One correctly rounded division: the double nearest to the cents shown.
            return worksheet_write_number(ws, r, c, double(cell.cents) / 100.0, money_) ==
                   LXW_NO_ERROR;
        case tilgora::Cell::Kind::Percent:
            if (const auto percent = tilgora::PercentShown(cell))
                return worksheet_write_number(ws, r, c, percent->fraction,
                                              Percent(percent->decimals)) == LXW_NO_ERROR;
            // A percentage without a numeric value falls through and is written as text.
            break;
        default:
            break;
        }
        // The library refuses a longer string, which would make the whole save fail, so the text
        // is cut instead.
        const std::string text =
            Characters(shown) > kMaxCellText ? FirstCharacters(shown, kMaxCellText) : shown;
        return worksheet_write_string(ws, r, c, text.c_str(), plain) == LXW_NO_ERROR;
    }

    // Makes one format for each number of decimals on first use and keeps it, instead of adding a
    // new one to the workbook for each cell.
    lxw_format *Percent(int decimals) {
        auto found = percent_.find(decimals);
        if (found != percent_.end()) return found->second;
        lxw_format *format = workbook_add_format(book_);
        format_set_num_format(format, PercentFormat(decimals).c_str());
        return percent_.emplace(decimals, format).first->second;
    }

    lxw_workbook *book_;
    bool thousands_;
    lxw_format *bold_ = nullptr, *money_ = nullptr;
    std::map<int, lxw_format *> percent_;
};

bool WriteInto(const QString &file, const QString &tmpdir, const std::vector<Sheet> &sheets,
               const WorkbookInfo &info, bool thousands) {
    const CLocaleScope cLocale;
    if (!cLocale.Active()) return false;
    const QByteArray name = QFile::encodeName(file), dir = QFile::encodeName(tmpdir);
    lxw_workbook_options options{};
    // The library takes a non-const pointer here; dir lives until after workbook_close, which
    // still needs the folder.
    options.tmpdir = const_cast<char *>(dir.constData());
    lxw_workbook *book = workbook_new_opt(name.constData(), &options);
    if (!book) return false;
    std::string title = info.title, creator = "Tilgora";
    lxw_doc_properties properties{};
    properties.title = title.data();
    properties.author = creator.data();
    // With 0 the library puts in the current time.
    properties.created = info.created.isValid() ? time_t(info.created.toSecsSinceEpoch()) : 0;
    bool ok = workbook_set_properties(book, &properties) == LXW_NO_ERROR;
    WorkbookWriter writer(book, thousands);
    // After the first failure the remaining sheets are skipped, but the workbook is still closed
    // below.
    for (const Sheet &sheet : sheets)
        ok = ok && writer.Add(sheet);
    // Closing frees the workbook also after a failure.
    const lxw_error closed = workbook_close(book);
    return ok && closed == LXW_NO_ERROR;
}

// The end of a part after trailing blanks and line ends.
bool EndsWith(const std::string &tail, const char *end) {
    std::size_t size = tail.size();
    while (size > 0 && std::strchr(" \r\n\t", tail[size - 1]))
        --size;
    const std::size_t n = std::strlen(end);
    return size >= n && tail.compare(size - n, n, end) == 0;
}

// Reads the current part to its end (its checksum included) and keeps the last bytes.
bool ReadPart(unzFile zip, std::string &tail) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    char block[64 * 1024];
    int count = 0;
    while ((count = unzReadCurrentFile(zip, block, sizeof block)) > 0) {
        tail.append(block, std::size_t(count));
        // Memory stays bounded however large the part is; the closing tag is looked for only in
        // these last 256 bytes.
        if (tail.size() > 256) tail.erase(0, tail.size() - 256);
    }
    // The checksum is compared on closing, once all bytes were read. Closing comes first so that
    // the part is also closed after a read error, which leaves count negative.
    return unzCloseCurrentFile(zip) == UNZ_OK && count == 0;
}

} // namespace

bool WorkbookComplete(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    unzFile zip = unzOpen64(name.constData());
    if (!zip) return false;
    bool ok = unzGoToFirstFile(zip) == UNZ_OK;
    int sheets = 0;
    bool strings = false;
    while (ok) {
        char part[512];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, part, sizeof part, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            ok = false;
            break;
        }
        const std::string file(part);
        // The prefix has 14 characters, so a further slash from there on means a subfolder:
        // "xl/worksheets/sheet1.xml" counts as a sheet, "xl/worksheets/_rels/a.xml" does not.
        const bool sheet = file.starts_with("xl/worksheets/") && file.ends_with(".xml") &&
                           file.find('/', 14) == std::string::npos;
        const bool shared = file == "xl/sharedStrings.xml";
        if (sheet || shared) {
            std::string tail;
            ok = ReadPart(zip, tail) && EndsWith(tail, sheet ? "</worksheet>" : "</sst>");
            sheets += sheet ? 1 : 0;
            strings = strings || shared;
        }
        const int next = unzGoToNextFile(zip);
        // Reaching the end of the list leaves ok as it was, so a bad last part still makes the
        // result false.
        if (next == UNZ_END_OF_LIST_OF_FILE) break;
        ok = ok && next == UNZ_OK;
    }
    unzClose(zip);
    return ok && sheets > 0;
}

bool WriteWorkbook(const QString &path, const std::vector<Sheet> &sheets, const WorkbookInfo &info,
                   bool thousandsOption) {
    if (sheets.empty()) return false;
    // The library writes only to a name and keeps its parts in temporary files of its
    // own; both stay in a folder of ours until the workbook is known to be whole.
    QTemporaryDir dir;
    // The folder and what is in it are deleted when this function returns, on success and on
    // failure.
    if (!dir.isValid()) return false;
    const QString file = dir.filePath(QStringLiteral("workbook.xlsx"));
    if (!WriteInto(file, dir.path(), sheets, info, thousandsOption) || !WorkbookComplete(file))
        return false;
    const std::optional<QByteArray> bytes = ReadSmallFile(file, kMaxWorkbookBytes);
    return bytes && WriteFileAtomically(path, *bytes);
}

std::vector<std::string> SheetNames(const std::vector<std::string> &wanted) {
    std::vector<std::string> names;
    std::vector<QString> taken;
    for (const std::string &title : wanted) {
        std::string base;
        // strchr also matches the terminating null of its list, so a null character in the title
        // is excluded by the second test.
        for (char c : title)
            base += std::strchr("[]:*?/\\", c) && c != '\0' ? '_' : c;
        // The cut comes before the apostrophe tests, because it can bring an apostrophe from the
        // middle of a title to the end.
        base = FirstCharacters(base, kMaxSheetName);
        // A name may neither start nor end with an apostrophe, nor be empty.
        if (!base.empty() && base.front() == '\'') base.front() = '_';
        if (!base.empty() && base.back() == '\'') base.back() = '_';
        if (base.empty()) base = "Tabelle";
        std::string name = base;
        // "Plan" and "plan" become "Plan" and "plan (2)". The base is shortened by the suffix: a
        // base of 31 characters keeps 27 before " (2)" and 26 before " (10)".
        for (int n = 2; std::find(taken.begin(), taken.end(), Lower(name)) != taken.end(); ++n) {
            const std::string suffix = " (" + std::to_string(n) + ")";
            name = FirstCharacters(base, kMaxSheetName - suffix.size()) + suffix;
        }
        taken.push_back(Lower(name));
        names.push_back(name);
    }
    return names;
}

} // namespace files
