// Fuzzes the saved career: whatever the loader accepts must get through the real screens unharmed.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/bin/fuzz_save -max_len=65536 -len_control=0 -max_total_time=300 -fork=2
//
// It needs no corpus: it makes its first records by playing. A finding is a Save.json, ready to be launched.

#include "playthrough/record_mutator.h"
#include "playthrough/resuming.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace boots {
namespace {

constexpr std::size_t kShortestRecord = 10'000;  ///< bytes; anything shorter has lost its clubs
constexpr int kMostChanges = 4;

std::string textOf(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

std::string nextRecord(std::string record, Random& random) {
    static const std::vector<std::string> samples = sampleRecords();
    if (record.size() < kShortestRecord || random.below(10) == 0) {
        record = samples[random.below(static_cast<double>(samples.size()))];
    }
    for (int left = random.below(kMostChanges); left >= 0; --left) record = mutatedRecord(record, random);
    return record;
}

}  // namespace
}  // namespace boots

/// fontconfig holds some 288 bytes of its configuration in a way that the leak checker cannot follow,
/// and frees them with the configuration at exit; the checks between inputs take them for a leak. The library
/// is built without frame pointers, so such a stack ends inside it and only the library itself can be named.
/// The sanitized tests still see any fontconfig object of ours that is never freed, at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// Mostly changes a value; now and then the bytes, to try the parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    boots::Random random(seed);
    if (random.below(8) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string record = boots::nextRecord(boots::textOf(data, size), random).substr(0, maxSize);
    std::copy(record.begin(), record.end(), data);
    return record.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static boots::MemoryStorage storage;
    static boots::Driver driver(storage, boots::forResuming());
    boots::resumeAndPlayOn(driver, storage, boots::textOf(data, size));
    return 0;
}
