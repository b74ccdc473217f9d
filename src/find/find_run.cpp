// SPDX-License-Identifier: MIT
#include "find/find_run.h"

#include "find/find_options.h"

#include <array>
#include <charconv>

namespace karvel {
namespace {

std::string Number(double x) {
    if (x == 0) {
        return "0"; // no "-0" for an error that is exactly zero
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr);
}

// A resistance without an exponent ("1000000", "0.47"), still the shortest text that reads
// back: in "1e+06+1e+06" the series' plus would be lost among the exponents' signs.
std::string Ohms(double x) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string Parts(const Leg& leg, std::string_view separator) {
    std::string text = Ohms(leg.parts[0]);
    if (leg.kind != LegKind::Single) {
        text += separator;
        text += Ohms(leg.parts[1]);
    }
    return text;
}

std::string TsvLeg(const Leg& leg) {
    return Parts(leg, leg.kind == LegKind::Series ? "+" : "||");
}

std::string Powers(const DesignCandidate& d, const char* separator) {
    std::string text;
    for (int i = 0; i < d.PartCount(); ++i) {
        text += (i == 0 ? "" : separator) + Number(d.power[i]);
    }
    return text;
}

std::string JsonLeg(const Leg& leg) {
    constexpr std::array<std::string_view, 3> kKinds{"single", "series", "parallel"};
    return std::string("{\"kind\": \"") + std::string(kKinds[static_cast<int>(leg.kind)]) +
           "\", \"parts\": [" + Parts(leg, ", ") + "]}";
}

std::string RefusalLine(const DesignRequest& request, const DesignRefusal& refusal) {
    return std::string(OptionOf(refusal.field, request)) + ": " + refusal.reason;
}

} // namespace

std::string FindTsv(const DesignResult& result) {
    std::string text = "fits\tr1\tr2\tu_nom\tu_min\tu_max\terror\tcurrent\trout\tpower\n";
    for (const DesignCandidate& d : result.candidates) {
        text += std::string(d.fits ? "true" : "false") + '\t' + TsvLeg(d.r1) + '\t' + TsvLeg(d.r2) +
                '\t' + Number(d.uNom) + '\t' + Number(d.uMin) + '\t' + Number(d.uMax) + '\t' +
                Number(d.error) + '\t' + Number(d.current) + '\t' + Number(d.rout) + '\t' +
                Powers(d, ",") + '\n';
    }
    return text;
}

std::string FindJson(const DesignResult& result) {
    if (result.candidates.empty()) {
        return "[]\n";
    }
    std::string text = "[\n";
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        const DesignCandidate& d = result.candidates[i];
        text += std::string("  {\"fits\": ") + (d.fits ? "true" : "false") +
                ", \"r1\": " + JsonLeg(d.r1) + ", \"r2\": " + JsonLeg(d.r2) +
                ", \"u_nom\": " + Number(d.uNom) + ", \"u_min\": " + Number(d.uMin) +
                ", \"u_max\": " + Number(d.uMax) + ", \"error\": " + Number(d.error) +
                ", \"current\": " + Number(d.current) + ", \"rout\": " + Number(d.rout) +
                ", \"power\": [" + Powers(d, ", ") + "]}";
        text += i + 1 < result.candidates.size() ? ",\n" : "\n";
    }
    return text + "]\n";
}

std::string FindUsage() {
    return "Использование: karvel-find --uo В (--u2 В | --u1 В) [параметры]\n"
           "Подбирает делитель напряжения из стандартных номиналов и выводит лучшие\n"
           "варианты с гарантией по худшему случаю. Числа в основных единицах (В, Ом, А,\n"
           "Вт), с точкой, допускается запись вида 4.7e3; допуски и окно в процентах.\n"
           "\n"
           "  --uo В                напряжение питания (обязательно)\n"
           "  --uo-tol %            допуск питания, 0..20 (0)\n"
           "  --u2 В | --u1 В       нужное напряжение на R2 (нижнем) или на R1\n"
           "  --window %            допустимое отклонение ± (1)\n"
           "  --min В --max В       или допустимые границы напряжения\n"
           "  --series РЯД          E3, E6, E12, E24, E48, E96 или E192 (E24)\n"
           "  --tol %               допуск резисторов: 0.1, 0.25, 0.5, 1, 2, 5, 10, 20 (1)\n"
           "  --rmin Ом --rmax Ом   диапазон каждого резистора (10 и 1e6)\n"
           "  --total-min Ом --total-max Ом      диапазон R1 + R2\n"
           "  --current-min А --current-max А    или диапазон тока делителя\n"
           "  --rout-min Ом --rout-max Ом        диапазон выходного сопротивления R1 ∥ R2\n"
           "  --load Ом             нагрузка параллельно R2\n"
           "  --rating Вт           мощность резисторов: 0.063, 0.1, 0.125, 0.25, 0.5, 1, 2\n"
           "  --three               одно плечо может состоять из двух резисторов\n"
           "  --count N             число вариантов, 1..1000 (20)\n"
           "  --json                вывод в JSON вместо TSV\n"
           "  --help                эта справка\n"
           "\n"
           "Код возврата: 0 — выполнено (в том числе когда делителей нет: причина в stderr),\n"
           "2 — ошибка в параметрах.\n";
}

int RunFind(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    const FindParse parse = ParseFindOptions(args);
    if (!parse.options) {
        err << "karvel-find: " << parse.error << '\n';
        return 2;
    }
    const FindOptions& options = *parse.options;
    if (options.help) {
        out << FindUsage();
        return 0;
    }
    const std::vector<DesignRefusal> refusals =
        ValidateDesign(options.request, NumberSeparators{".", ","});
    if (!refusals.empty()) {
        std::string line;
        for (const DesignRefusal& r : refusals) {
            line += (line.empty() ? "" : "; ") + RefusalLine(options.request, r);
        }
        err << "karvel-find: " << line << '\n';
        return 2;
    }
    const DesignResult result = FindDividers(options.request);
    out << (options.json ? FindJson(result) : FindTsv(result));
    if (result.candidates.empty()) {
        err << "karvel-find: " << DesignEmptyReason(options.request, result) << '\n';
    }
    return 0;
}

} // namespace karvel
