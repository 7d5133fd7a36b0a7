/*
 * Tests authored numbers and names, and on failure appends one issue that joins the field's path
 * to a reason. The range functions for float and int share file-local templates, while the float
 * sign checks go through CheckMeasure, which also turns away NaN and infinities. Check functions
 * only report, whereas Require and Clamp functions also overwrite the value.
 */
#include "platform/reflect/FieldChecks.h"

#include <charconv>
#include <cmath>

namespace Platform {

std::string NumberText(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer it returns sets the length; 32
    // characters are ample for the shortest form of a float.
    return std::string(buffer, written.ptr);
}

std::string NumberText(int value) {
    return std::to_string(value);
}

namespace {

// Moves from path when it reports, so a caller must not use path after a false result.
template <class T> bool ReportUnlessWithin(T value, T low, T high, std::string& path, FieldIssues& issues) {
    // Written as a positive test so that NaN, which fails every comparison, is reported. A value
    // of 1.5 in 0..1 gives "must lie within 0..1".
    if (value >= low && value <= high) {
        return true;
    }
    issues.push_back({std::move(path), "must lie within " + NumberText(low) + ".." + NumberText(high)});
    return false;
}

template <class T>
void RepairUnlessWithin(T& value, T low, T high, T fallback, std::string& path, FieldIssues& issues) {
    if (!ReportUnlessWithin(value, low, high, path, issues)) {
        // The fallback is stored as given, without a test against the range, so callers must pass
        // one that fits.
        value = fallback;
    }
}

// Whether value is finite and passes, reporting the first test it fails.
template <class Passes>
bool CheckMeasure(float value, Passes passes, const char* reason, std::string& path, FieldIssues& issues) {
    // Comes before the caller's test, since positive infinity would pass "not negative" and "above
    // 0", and NaN would be reported with the wrong reason.
    if (!std::isfinite(value)) {
        issues.push_back({std::move(path), "must be a finite number"});
        return false;
    }
    if (!passes(value)) {
        issues.push_back({std::move(path), reason});
        return false;
    }
    return true;
}

} // namespace

std::string IndexedPath(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

bool CheckWithin(float value, float low, float high, std::string path, FieldIssues& issues) {
    return ReportUnlessWithin(value, low, high, path, issues);
}

bool CheckWithin(int value, int low, int high, std::string path, FieldIssues& issues) {
    return ReportUnlessWithin(value, low, high, path, issues);
}

bool CheckNamed(const std::string& name, std::string path, FieldIssues& issues) {
    if (!name.empty()) {
        return true;
    }
    issues.push_back({std::move(path), "is empty"});
    return false;
}

void RequireNotNegative(float& value, float fallback, std::string path, FieldIssues& issues) {
    if (!CheckMeasure(
            value, [](float v) { return v >= 0.0f; }, "must not be negative", path, issues)) {
        value = fallback;
    }
}

void RequirePositive(float& value, float fallback, std::string path, FieldIssues& issues) {
    if (!CheckMeasure(
            value, [](float v) { return v > 0.0f; }, "must be above 0", path, issues)) {
        value = fallback;
    }
}

void RequireNotNegative(int& value, int fallback, std::string path, FieldIssues& issues) {
    // An int has no NaN or infinity, so the sign is all there is to test.
    if (value < 0) {
        issues.push_back({std::move(path), "must not be negative"});
        value = fallback;
    }
}

void RequirePositive(int& value, int fallback, std::string path, FieldIssues& issues) {
    if (value <= 0) {
        issues.push_back({std::move(path), "must be above 0"});
        value = fallback;
    }
}

void RequireWithin(float& value, float low, float high, float fallback, std::string path,
                   FieldIssues& issues) {
    RepairUnlessWithin(value, low, high, fallback, path, issues);
}

void RequireWithin(int& value, int low, int high, int fallback, std::string path, FieldIssues& issues) {
    RepairUnlessWithin(value, low, high, fallback, path, issues);
}

void ClampWithin(float& value, float low, float high, std::string path, FieldIssues& issues) {
    if (!ReportUnlessWithin(value, low, high, path, issues)) {
        // NaN is handled apart because std::clamp compares and would hand it back unchanged.
        // Infinities clamp normally: with 0..1, positive infinity becomes 1.
        value = std::isnan(value) ? low : std::clamp(value, low, high);
    }
}

} // namespace Platform
