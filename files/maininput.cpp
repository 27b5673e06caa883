#include "files/maininput.h"

#include "core/numbers.h"
#include "files/textfile.h"
#include "platform/text.h"

#include <QFile>
#include <array>

namespace files {

QString MainInputLine(const QString &amount, const QString &rate, const QString &repayment) {
    const QString line = amount + QLatin1Char(';') + rate + QLatin1Char(';') + repayment;
    return platform::ToQ(tilgora::StripDots(platform::ToStd(line)));
}

QByteArray MainInputFileBytes(const QString &line) {
    return ToAnsi(line) + "\r\n";
}

namespace {

// The file's bytes one at a time, read in blocks, so that a line of any length costs
// no more memory than a block.
class ByteReader {
  public:
    explicit ByteReader(QFile &file) : file_(file) {}

    // The next byte, or -1 at the end or after a read error (see Failed()).
    int Next() {
        if (pos_ == size_) {
            if (failed_ || atEnd_) return -1;
            size_ = file_.read(buffer_.data(), qint64(buffer_.size()));
            pos_ = 0;
            if (size_ <= 0) {
                failed_ = size_ < 0;
                atEnd_ = true;
                size_ = 0;
                return -1;
            }
        }
        return static_cast<unsigned char>(buffer_[size_t(pos_++)]);
    }
    bool Failed() const { return failed_; }

  private:
    QFile &file_;
    std::array<char, 64 * 1024> buffer_{};
    qint64 pos_ = 0, size_ = 0;
    bool failed_ = false, atEnd_ = false;
};

struct LineScan {
    bool present = false; // at least one byte before the end of the file
    int semicolons = 0;
    std::array<QByteArray, 3> parts; // the texts around the first two ";"
};

// Reads one line up to its LF (a CR right before it, or at the end of the file, belongs to
// the line end). Stops early once more than two ";" showed the line unusable.
LineScan ScanLine(ByteReader &in, qsizetype maxTextLength) {
    LineScan line;
    bool pendingCr = false;
    auto append = [&](char byte) {
        QByteArray &part = line.parts[size_t(line.semicolons)];
        if (part.size() < maxTextLength) part.append(byte);
    };
    for (int c = in.Next(); c >= 0; c = in.Next()) {
        line.present = true;
        if (c == '\n') return line;
        if (pendingCr) append('\r');
        pendingCr = c == '\r';
        if (pendingCr) continue;
        if (c == ';') {
            if (++line.semicolons > 2) return line;
        } else {
            append(char(c));
        }
    }
    return line;
}

} // namespace

MainInputFile ReadMainInputFile(const QString &path, qsizetype maxTextLength) {
    using enum MainInputOutcome;
    QFile file;
    if (!OpenRegularFile(file, path)) return {NoAccess, {}};
    ByteReader in(file);

    const LineScan first = ScanLine(in, maxTextLength);
    if (in.Failed()) return {NoAccess, {}};
    if (!first.present) return {Empty, {}};
    if (first.semicolons != 2) return {Incompatible, {}};
    MainInputFile result{Read, MainInputs{FromAnsi(first.parts[0]), FromAnsi(first.parts[1]),
                                          FromAnsi(first.parts[2])}};

    const LineScan second = ScanLine(in, 0);
    if (in.Failed())
        result.outcome = NoAccess;
    else if (second.present && second.semicolons != 2)
        result.outcome = Incompatible;
    return result;
}

} // namespace files
