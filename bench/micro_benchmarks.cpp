// SPDX-License-Identifier: GPL-3.0-or-later
// Times the formulas, reading and writing numbers, and the window's two click handlers, and
// prints beside the usual table how each median compares with its target.

#include "calculation/number_text.h"
#include "window/morvelant_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int repetitions = 15;
constexpr double secondsPerRepetition = 0.1;

// The locale the calculator's users mostly have: "," marks decimals, "." groups digits.
const QLocale german(QLocale::German, QLocale::Germany);

using Formula = QVariant (*)(const double&, const double&);

struct FormulaCase {
    const char* name;
    Formula formula;
    double first, second;
};

const FormulaCase formulaCases[] = {
    {"formula/ausrechnen_Joule", &Morvelant_Form::ausrechnen_Joule, 100.0, 10.0},
    {"formula/ausrechnen_mSec", &Morvelant_Form::ausrechnen_mSec, 50.0, 10.0},
    {"formula/ausrechnen_Gramm", &Morvelant_Form::ausrechnen_Gramm, 50.0, 100.0},
};

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

const ReadCase readCases[] = {
    {"read/plain", "350", 350.0},
    {"read/decimals", "0,5", 0.5},
    {"read/grouped", "1.000.000", 1e6},
    {"read/exponent", "2E+65", 2e65},
    // A lone "." under the German locale, read with "." as the decimal mark.
    {"read/lone_point", "0.5", 0.5},
};

void timeFormula(benchmark::State& state, const FormulaCase& formulaCase)
{
    double first = formulaCase.first;
    double second = formulaCase.second;
    for (auto _ : state) {
        // Hidden from the optimiser, so that every pass really computes.
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        QVariant result = formulaCase.formula(first, second);
        benchmark::DoNotOptimize(result);
    }
}

void timeReading(benchmark::State& state, const ReadCase& readCase)
{
    const QString text = QString::fromUtf8(readCase.text);
    std::optional<calculation::DecimalNumber> number;
    for (auto _ : state) {
        number = calculation::readNumber(text, german);
        benchmark::DoNotOptimize(number);
    }
    if (!number || number->value != readCase.value)
        state.SkipWithError("the text did not read as its value");
}

void timeWriting(benchmark::State& state)
{
    QString text;
    for (auto _ : state) {
        text = calculation::writeNumber(30.625, german);
        benchmark::DoNotOptimize(text);
    }
    if (text != u"30,625")
        state.SkipWithError("the result was not written as 30,625");
}

// A shown window whose user has typed 10 g and 100 m/s: every click computes 50 J.
void timeComputeClick(benchmark::State& state)
{
    QLocale::setDefault(german);
    QStringList messages;
    Morvelant_Form form([&messages](const QString& text) { messages << text; }, [] {});
    form.show();
    form.findChild<QLineEdit*>(QStringLiteral("Gewicht"))->setText(QStringLiteral("10"));
    form.findChild<QLineEdit*>(QStringLiteral("msek"))->setText(QStringLiteral("100"));
    auto* morvelant = form.findChild<QPushButton*>(QStringLiteral("morvelant"));
    for (auto _ : state)
        morvelant->click();
    if (!messages.isEmpty()
        || form.findChild<QLineEdit*>(QStringLiteral("Joules"))->text() != u"50")
        state.SkipWithError("the click did not compute 50 J without a message");
}

// Each pass selects the other of two option buttons.
void timeTargetSwitch(benchmark::State& state)
{
    Morvelant_Form form([](const QString&) {}, [] {});
    form.show();
    QRadioButton* options[] = {form.findChild<QRadioButton*>(QStringLiteral("Gewicht_check")),
                               form.findChild<QRadioButton*>(QStringLiteral("Joules_Check"))};
    std::size_t next = 0;
    for (auto _ : state) {
        options[next]->click();
        next = 1 - next;
    }
    if (form.findChild<QLineEdit*>(QStringLiteral("Gewicht"))->isReadOnly()
        == form.findChild<QLineEdit*>(QStringLiteral("Joules"))->isReadOnly())
        state.SkipWithError("the option buttons did not switch the target field");
}

void registerBenchmarks()
{
    std::vector<benchmark::internal::Benchmark*> all;
    for (const FormulaCase& formulaCase : formulaCases)
        all.push_back(benchmark::RegisterBenchmark(formulaCase.name, timeFormula, formulaCase));
    for (const ReadCase& readCase : readCases)
        all.push_back(benchmark::RegisterBenchmark(readCase.name, timeReading, readCase));
    all.push_back(benchmark::RegisterBenchmark("write/result", timeWriting));
    all.push_back(benchmark::RegisterBenchmark("click/compute", timeComputeClick));
    all.push_back(benchmark::RegisterBenchmark("click/target_switch", timeTargetSwitch));
    for (benchmark::internal::Benchmark* each : all)
        each->Repetitions(repetitions)
            ->MinTime(secondsPerRepetition)
            ->ReportAggregatesOnly()
            ->Unit(benchmark::kNanosecond);
}

// Targets for the medians, by the start of the benchmark's name; names without one have none.
struct Target {
    std::string_view prefix;
    double limitNanoseconds;
};

constexpr Target targets[] = {
    {"formula/", 20.0},
    {"read/", 1000.0},
    {"click/compute", 20000.0},
};

const Target* targetFor(std::string_view name)
{
    for (const Target& target : targets) {
        if (name.starts_with(target.prefix))
            return &target;
    }
    return nullptr;
}

// Prints the machine's description, then one line for each benchmark: the median of its
// repetitions beside its target.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    bool ReportContext(const Context& context) override
    {
        const bool ok = ConsoleReporter::ReportContext(context);
        std::printf("%-28s %14s %12s  %s\n", "benchmark (median)", "time", "target", "verdict");
        return ok;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                reportFailure(run);
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                reportMedian(run);
        }
        std::fflush(stdout);
    }

    bool failed() const { return failed_; }

private:
    void reportFailure(const Run& run)
    {
        failed_ = true;
        std::printf("%-28s failed: %s\n", run.run_name.function_name.c_str(),
                    run.error_message.c_str());
    }

    static void reportMedian(const Run& run)
    {
        const std::string& name = run.run_name.function_name;
        const double nanoseconds =
            run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (const Target* target = targetFor(name))
            std::printf("%-28s %11.1f ns %9.0f ns  %s\n", name.c_str(), nanoseconds,
                        target->limitNanoseconds,
                        nanoseconds < target->limitNanoseconds ? "met" : "MISSED");
        else
            std::printf("%-28s %11.1f ns %12s\n", name.c_str(), nanoseconds, "-");
    }

    bool failed_ = false;
};

// The offscreen platform says so on every show of a tool window; it changes nothing here.
void dropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support raise()"))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    // The window benchmarks need an application; the offscreen platform needs no display.
    int qtArgc = 3;
    char qtName[] = "micro_benchmarks", platformOption[] = "-platform", platform[] = "offscreen";
    char* qtArgv[] = {qtName, platformOption, platform, nullptr};
    QApplication application(qtArgc, qtArgv);
    qInstallMessageHandler(dropRaiseNotice);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    registerBenchmarks();
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
