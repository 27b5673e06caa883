#pragma once
// The main inputs as one line "amount;rate;repayment": the clipboard text and the ".dat" file.

#include <QByteArray>
#include <QString>
#include <optional>

namespace files {

// The three texts joined by ";", with every "." of the line removed.
QString MainInputLine(const QString &amount, const QString &rate, const QString &repayment);

// The ".dat" file: the line in Windows-1252 and CR LF.
QByteArray MainInputFileBytes(const QString &line);

struct MainInputs {
    QString amount, rate, repayment;
};

enum class MainInputOutcome {
    Read,         // the first line's texts; no second line, or one with two ";"
    Empty,        // not a single line
    Incompatible, // the first or the second line without exactly two ";"
    NoAccess,     // not opened or not read to the end of what was needed
};

struct MainInputFile {
    MainInputOutcome outcome = MainInputOutcome::NoAccess;
    // The first line's texts, as soon as that line proved well-formed; they stay when
    // the second line fails afterwards.
    std::optional<MainInputs> inputs;
};

// Reads the first two lines of a ".dat" file (CR LF or LF) of any size or content with
// bounded memory: each text is kept up to `maxTextLength` characters, what an edit field
// holds.
MainInputFile ReadMainInputFile(const QString &path, qsizetype maxTextLength);

} // namespace files
