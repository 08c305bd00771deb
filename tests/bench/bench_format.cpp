/*
 * Measures how fast engine::Format and engine::ParseDouble turn numbers into text and back, next
 * to standard library calls on the same values. Each small benchmark function passes a lambda to
 * one of three shared loops, FormatMillion, PlainMillion or ParseMany, which runs it count times
 * per iteration and reports items processed. The loops add up text lengths or parsed values and
 * hand the total to DoNotOptimize, so the work cannot be dropped as unused. The grouped and custom
 * formats have no standard library partner here.
 */
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Numbers through each kind of format the game shows (size: numbers per iteration), beside
// the standard library's to_chars, snprintf and from_chars doing the nearest job.
template <class Make>
void FormatMillion(benchmark::State& state, const char* format, Make make) {
    // The count comes from the registered argument, 100,000 or 1,000,000, whatever the function's
    // name says.
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::size_t length = 0;
        for (int i = 0; i < count; ++i) length += engine::Format(format, make(i)).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The baselines: the same numbers into a std::string by to_chars (shortest or fixed) or snprintf.
template <class Write>
void PlainMillion(benchmark::State& state, Write write) {
    const int count = static_cast<int>(state.range(0));
    // One buffer serves all the calls. Its 64 characters are repeated as the limit in ToChars and
    // in the lambdas, so these sizes must change together.
    char buffer[64];
    for (auto _ : state) {
        std::size_t length = 0;
        // The writer returns a length and the string is built from exactly that many characters,
        // so no terminator is needed. Building it makes the baseline pay for a string too.
        for (int i = 0; i < count; ++i) length += std::string(buffer, write(buffer, i)).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// T selects the to_chars overload, and for float and double that gives the shortest text that
// reads back as the same value. The returned ptr is one past the last character, so subtracting
// buffer gives the length.
template <class T>
std::size_t ToChars(char* buffer, T value) {
    return static_cast<std::size_t>(std::to_chars(buffer, buffer + 64, value).ptr - buffer);
}

void PlainIntegerToChars(benchmark::State& state) {
    // Widening before the multiplication matters: the last of a million values is 999,999 * 7919 =
    // 7,918,992,081, and an int would overflow once i passes 271,181.
    PlainMillion(state, [](char* b, int i) { return ToChars(b, std::int64_t{i} * 7919); });
}
void PlainIntegerPaddedSnprintf(benchmark::State& state) {
    PlainMillion(state, [](char* b, int i) {
        // snprintf returns the length without the terminator: i = 65 gives "05:05" and 5.
        return static_cast<std::size_t>(std::snprintf(b, 64, "%02d:%02d", i % 60, i % 60));
    });
}
void PlainDoubleFixedToChars(benchmark::State& state) {
    PlainMillion(state, [](char* b, int i) {
        // Two fixed decimals, so i = 1500 gives 1.5 and the text "1.50".
        return static_cast<std::size_t>(std::to_chars(b, b + 64, i * 0.001, std::chars_format::fixed, 2).ptr - b);
    });
}
void PlainDoubleShortestToChars(benchmark::State& state) {
    // Thirds mostly have no short decimal form, so many digits are needed: i = 1 gives
    // 0.3333333333333333.
    PlainMillion(state, [](char* b, int i) { return ToChars(b, i / 3.0); });
}
void PlainFloatShortestToChars(benchmark::State& state) {
    // The product stays a float, so i = 1 is written as 0.1; widened to double it would need
    // 0.10000000149011612.
    PlainMillion(state, [](char* b, int i) { return ToChars(b, i * 0.1f); });
}

void IntegerDefault(benchmark::State& state) {
    FormatMillion(state, "{0}", [](int i) { return std::int64_t{i} * 7919; });
}
void IntegerPadded(benchmark::State& state) {
    // Both placeholders read argument 0, so one call converts two numbers, like the two %02d of
    // the baseline.
    FormatMillion(state, "{0:00}:{0:D2}", [](int i) { return i % 60; });
}
void IntegerGrouped(benchmark::State& state) {
    FormatMillion(state, "{0:N0}", [](int i) { return std::int64_t{i} * 7919; });
}
void DoubleFixed(benchmark::State& state) {
    FormatMillion(state, "{0:f2}", [](int i) { return i * 0.001; });
}
void DoubleDefault(benchmark::State& state) {
    FormatMillion(state, "{0}", [](int i) { return i / 3.0; });
}
void FloatDefault(benchmark::State& state) {
    FormatMillion(state, "{0}", [](int i) { return i * 0.1f; });
}
void DoubleCustom(benchmark::State& state) {
    // Dividing by 1024.0 is exact in a double, and the literal "kb" makes the call copy plain text
    // as well.
    FormatMillion(state, "{0:0.00}kb", [](int i) { return i / 1024.0; });
}

// std::to_string writes six decimals, so the texts run from "0.000000" through "0.370000" to
// "369.630000".
std::vector<std::string> ParseTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) texts.push_back(std::to_string(i * 0.37));
    return texts;
}

template <class Parse>
void ParseMany(benchmark::State& state, Parse parse) {
    // The texts are made before the timed loop, which then cycles through them: 100,000 calls read
    // each of the 1000 texts 100 times.
    const std::vector<std::string> texts = ParseTexts();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < count; ++i) sum += parse(texts[static_cast<std::size_t>(i) % texts.size()]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void ParseMillion(benchmark::State& state) {
    ParseMany(state, [](const std::string& text) { return engine::ParseDouble(text); });
}
void PlainParseFromChars(benchmark::State& state) {
    ParseMany(state, [](const std::string& text) {
        // from_chars leaves the value untouched when it cannot parse, so the starting zero is what
        // such a text would add to the sum.
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    });
}

// Each baseline is registered right after its engine counterpart, which puts them side by side in
// the report. The two sizes show whether the cost per number holds as the count grows tenfold.
BENCHMARK(IntegerDefault)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainIntegerToChars)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerPadded)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainIntegerPaddedSnprintf)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerGrouped)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleFixed)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDoubleFixedToChars)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleDefault)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDoubleShortestToChars)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FloatDefault)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFloatShortestToChars)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleCustom)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseMillion)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParseFromChars)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
