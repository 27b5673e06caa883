/*
 * Builds the German texts that list a loan's inputs, as lines joined by CR LF, and rewords single
 * lines of them for the overview. The summary functions insert the field texts exactly as passed
 * in; a number is parsed only to see whether a special repayment is zero. OverviewSummaryLine
 * recognises a phase's line by the same bullet and "Laufzeit n: " that PhaseSummary writes, so the
 * two wordings have to change together.
 */
#include "core/summary.h"

#include "core/numbers.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tilgora {

namespace {
const std::string kBreak = "\r\n";
const std::string kBullet = "\u2022 ";
} // namespace

std::string MainSummary(const std::string &amount, const std::string &rate,
                        const std::string &repayment) {
    return "Betrag: " + amount + " €  " + kBreak + "Zins p.a.: " + rate + " %" + kBreak +
           "Tilgung p.a.: " + repayment + " % ";
}

std::string SpecialRepaymentSummary(const std::string &amount, const std::string &rate,
                                    const std::string &repayment, const std::string &special) {
    return "Berechnung mit Sondertilgung " + kBreak + kBreak + "Betrag: " + amount + " €" + kBreak +
           "Zins p.a.: " + rate + " %" + kBreak + "Tilgung p.a.: " + repayment + " % " + kBreak +
           "Jährliche Sondertilgung: " + special + " €  ";
}

std::string PhaseSummary(const PhaseSummaryFields &f) {
    // The caption is compared as a whole: any other text, even an empty one, gives months.
    const std::string unit = f.termCaption == "Laufzeit 1 (Jahre)" ? "Jahre" : "Monate";
    // Phases count only without a gap. With a start amount for phase 3 but none for phase 2 the
    // count stays 0, and the summary has just its heading and the amount.
    const bool s2 = !f.startAmounts[0].empty(), s3 = !f.startAmounts[1].empty(),
               s4 = !f.startAmounts[2].empty();
    int phases = 0;
    if (!s2 && !s3 && !s4)
        phases = 1;
    else if (s2 && !s3 && !s4)
        phases = 2;
    else if (s2 && s3 && !s4)
        phases = 3;
    else if (s2 && s3 && s4)
        phases = 4;

    // A yearly special repayment needs debt left from the phase before, one at the end of the term
    // needs debt left after its own phase. Testing k == 1 first keeps the index k - 2 from running
    // below 0.
    auto specialLine = [&](int k) -> std::string {
        const std::string n = std::to_string(k);
        const std::string &amount = f.special[std::size_t(k - 1)];
        if (f.specialKind == PhaseSpecialKind::Yearly &&
            (k == 1 || !f.remaining[std::size_t(k - 2)].empty()))
            return kBullet + "Jährl. Sondertilgung zu Laufz. " + n + ": " + amount + " €";
        if (f.specialKind == PhaseSpecialKind::EndOfTerm &&
            !f.remaining[std::size_t(k - 1)].empty())
            return kBullet + "Tilgung nach Laufz. " + n + ": " + amount + " €";
        return {};
    };

    std::string block;
    for (int k = 1; k <= phases; ++k) {
        const std::size_t i = std::size_t(k - 1);
        if (k > 1) block += kBreak;
        block += kBullet + "Laufzeit " + std::to_string(k) + ": " + f.term[i] + " " + unit +
                 ", Zins p.a.: " + f.rate[i] + " %, Tilgung p.a.: " + f.repayment[i] + " %";
        // An empty field must not reach ParseNumber, hence the order of the tests; a text that
        // parses to 0 adds no line.
        if (!f.special[i].empty() && ParseNumber(f.special[i]) != 0)
            block += kBreak + specialLine(k);
    }
    return "Berechnung mit Laufzeiten " + kBreak + kBreak + "Betrag: " + f.amount + " €" + kBreak +
           block + "  ";
}

namespace {
void ReplaceAll(std::string &text, const std::string &from, const std::string &to) {
    // The search goes on behind the inserted text, so a replacement containing the searched text
    // cannot loop; that text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
} // namespace

std::string OverviewSummaryLine(std::string line, const Schedule &schedule) {
    ReplaceAll(line, "Laufz. ", "Laufzeit ");
    ReplaceAll(line, "Jährl. ", "Jährliche ");
    const std::vector<std::size_t> &ends = schedule.phaseEnds;
    for (std::size_t phase = 1; phase <= ends.size(); ++phase) {
        const std::string head = kBullet + "Laufzeit " + std::to_string(phase) + ": ";
        // Searching backwards from position 0 is a test for the line's beginning. "Jährliche
        // Sondertilgung zu Laufzeit 2: …" therefore passes through with only its abbreviations
        // written out.
        if (line.rfind(head, 0) != 0) continue;
        const std::size_t termEnd = line.find(", ", head.size());
        if (termEnd == std::string::npos) break;
        // The ends are row indexes counted from 0. With ends 119 and 179, phase 1 ran 120 - 0 =
        // 120 months and phase 2 ran 180 - 120 = 60.
        const std::size_t months = ends[phase - 1] + 1 - (phase > 1 ? ends[phase - 2] + 1 : 0);
        const auto m = std::int32_t(std::min<std::size_t>(months, INT32_MAX));
        const std::int32_t years = schedule.phaseTermsInMonths ? 0 : m / 12;
        // Only the text between the head and the first ", " is exchanged; the rate and the
        // repayment behind it stay.
        line.replace(head.size(), termEnd - head.size(), TermText(m, years));
        break;
    }
    return line;
}

} // namespace tilgora
