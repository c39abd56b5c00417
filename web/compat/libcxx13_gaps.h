// What the game uses of C++20's library that libc++ 13 (Debian's emscripten) lacks: the std::ranges
// algorithms, std::bit_cast, and std::from_chars of floating-point numbers. The browser build includes this
// before every file (web/web_build.cmake); nothing else sees it. Each one behaves as the standard's for
// the ways the game calls it: a whole range (or an iterator pair), with an optional projection.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

namespace std {

// Works in constant expressions, which a memcpy into a To could not. Types of unequal size, or not
// trivially copyable, drop this template from overload resolution instead of failing inside its
// body.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// Parses a number at the very start of [first, last) through strtold. On any error `value` keeps
// what it held, so a caller may preset a default; on success the returned pointer stands just past
// the last character used, and trailing text is no error.
template <class Number>
requires is_floating_point_v<Number> from_chars_result from_chars(const char* first, const char* last,
                                                                  Number& value) {
    if (first == last) {
        return {first, errc::invalid_argument};
    }
    // strtold reads up to a terminating NUL, which the caller's range need not have, so it parses
    // a copy that ends at `last`.
    const string text(first, last);
    char* stop = nullptr;
    // strtold sets errno on a range error but does not clear it on success; a stale ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long double parsed = strtold(text.c_str(), &stop);
    // strtold skips leading white space and takes a plus sign, while from_chars must refuse both.
    // front() is valid here because the empty range has already returned.
    if (stop == text.c_str() || text.front() == '+' || isspace(static_cast<unsigned char>(text.front()))) {
        return {first, errc::invalid_argument};
    }
    // Carries the stop position over from the copy to the caller's buffer: for "2.5x" strtold
    // stops at offset 3, so the result points to first + 3, the "x".
    const char* end = first + (stop - text.c_str());
    // The text was a well-formed number, so the pointer still moves past it, but `value` is not
    // written.
    if (errno == ERANGE) {
        return {end, errc::result_out_of_range};
    }
    value = static_cast<Number>(parsed);
    return {end, errc{}};
}

namespace ranges {
namespace gaps {

// Compares the projections of two elements with `compare`.
template <class Compare, class Projection>
auto Projected(Compare& compare, Projection& projection) {
    // The lambda holds both callables by reference. They are parameters of the calling algorithm,
    // so it must be used up before that algorithm returns.
    return [&](auto&& left, auto&& right) {
        return std::invoke(compare, std::invoke(projection, left), std::invoke(projection, right));
    };
}

// Calls `predicate` on the projected element and passes its result on, of whatever type, which is
// why transform can use it for an operation as well as the searches for a test.
template <class Predicate, class Projection>
auto ProjectedTest(Predicate& predicate, Projection& projection) {
    return [&](auto&& element) { return std::invoke(predicate, std::invoke(projection, element)); };
}

// Keeps a reference to `value`, not a copy, so it must stay alive and unchanged while the
// algorithm runs.
template <class Value, class Projection>
auto EqualTo(const Value& value, Projection& projection) {
    return [&](auto&& element) { return std::invoke(projection, element) == value; };
}

}  // namespace gaps

// The constraint separates this from the range overload, as a call with three arguments could
// match either. Although Sentinel is a type of its own, std::find_if takes two iterators of one
// type, so `last` must have the type of `first`.
template <class Iterator, class Sentinel, class Value, class Projection = std::identity>
requires input_or_output_iterator<Iterator> Iterator find(Iterator first, Sentinel last, const Value& value,
                                                          Projection projection = {}) {
    return std::find_if(first, last, gaps::EqualTo(value, projection));
}
// Returns an iterator into `range`, its end when nothing matches. Even for a temporary it is a
// plain iterator, so the range must outlive its use.
template <class Range, class Value, class Projection = std::identity>
requires range<Range>
auto find(Range&& range, const Value& value, Projection projection = {}) {
    return std::find_if(ranges::begin(range), ranges::end(range), gaps::EqualTo(value, projection));
}
template <class Iterator, class Sentinel, class Predicate, class Projection = std::identity>
requires input_or_output_iterator<Iterator> Iterator find_if(Iterator first, Sentinel last,
                                                             Predicate predicate,
                                                             Projection projection = {}) {
    return std::find_if(first, last, gaps::ProjectedTest(predicate, projection));
}
template <class Range, class Predicate, class Projection = std::identity>
requires range<Range>
auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(ranges::begin(range), ranges::end(range), gaps::ProjectedTest(predicate, projection));
}
template <class Range, class Predicate, class Projection = std::identity>
bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::any_of(ranges::begin(range), ranges::end(range), gaps::ProjectedTest(predicate, projection));
}
// True for an empty range, as is none_of, whereas any_of is then false.
template <class Range, class Predicate, class Projection = std::identity>
bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::all_of(ranges::begin(range), ranges::end(range), gaps::ProjectedTest(predicate, projection));
}
template <class Range, class Predicate, class Projection = std::identity>
bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::none_of(ranges::begin(range), ranges::end(range), gaps::ProjectedTest(predicate, projection));
}
template <class Range, class Value, class Projection = std::identity>
auto count(Range&& range, const Value& value, Projection projection = {}) {
    return std::count_if(ranges::begin(range), ranges::end(range), gaps::EqualTo(value, projection));
}
template <class Range, class Predicate, class Projection = std::identity>
auto count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(ranges::begin(range), ranges::end(range),
                         gaps::ProjectedTest(predicate, projection));
}
// Orders the elements by their projections but moves whole elements. Equal ones may end up in any
// order; stable_sort keeps theirs.
template <class Range, class Compare = std::less<>, class Projection = std::identity>
auto sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(ranges::begin(range), ranges::end(range), gaps::Projected(compare, projection));
    return ranges::end(range);
}
template <class Range, class Compare = std::less<>, class Projection = std::identity>
auto stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::stable_sort(ranges::begin(range), ranges::end(range), gaps::Projected(compare, projection));
    return ranges::end(range);
}
// The first of several equal minima wins; an empty range gives its end, which must not be
// dereferenced.
template <class Range, class Compare = std::less<>, class Projection = std::identity>
auto min_element(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::min_element(ranges::begin(range), ranges::end(range), gaps::Projected(compare, projection));
}
// The range must already be sorted by the same `compare` and `projection`.
template <class Range, class Value, class Compare = std::less<>, class Projection = std::identity>
bool binary_search(Range&& range, const Value& value, Compare compare = {}, Projection projection = {}) {
    const auto first = ranges::begin(range);
    const auto last = ranges::end(range);
    const auto found = std::lower_bound(first, last, value, [&](auto&& element, const Value& wanted) {
        return std::invoke(compare, std::invoke(projection, element), wanted);
    });
    // lower_bound gives the first element not less than `value`, which is a match only if `value`
    // is not less than it either. In {1, 3, 5}, 4 lands on 5 and 4 < 5 means absent; 3 lands on 3
    // and is found. The test against `last` comes first so that the end is never dereferenced.
    return found != last && !std::invoke(compare, value, std::invoke(projection, *found));
}
template <class Range, class Value, class Compare = std::less<>, class Projection = std::identity>
auto upper_bound(Range&& range, const Value& value, Compare compare = {}, Projection projection = {}) {
    // std::upper_bound passes the wanted value first and the element second, the reverse of
    // lower_bound above. For 3 in {1, 3, 3, 5} the result points to the 5.
    return std::upper_bound(ranges::begin(range), ranges::end(range), value,
                            [&](const Value& wanted, auto&& element) {
                                return std::invoke(compare, wanted, std::invoke(projection, element));
                            });
}
// `output` must have room for one result per element, or be an inserting iterator. `out` in the
// result is the position after the last one written.
template <class Range, class Output, class Operation, class Projection = std::identity>
auto transform(Range&& range, Output output, Operation operation, Projection projection = {}) {
    struct Result {
        decltype(ranges::end(range)) in;
        Output out;
    };
    Output end = std::transform(ranges::begin(range), ranges::end(range), output,
                                gaps::ProjectedTest(operation, projection));
    return Result{ranges::end(range), end};
}
// The projection only chooses the elements; the whole element is overwritten. `old` must not refer
// to an element of the range, since it is compared again after each replacement.
template <class Range, class Old, class New, class Projection = std::identity>
auto replace(Range&& range, const Old& old, const New& replacement, Projection projection = {}) {
    std::replace_if(ranges::begin(range), ranges::end(range), gaps::EqualTo(old, projection), replacement);
    return ranges::end(range);
}
// Equal neighbours count as sorted, and so does an empty range.
template <class Range, class Compare = std::less<>, class Projection = std::identity>
bool is_sorted(Range&& range, Compare compare = {}, Projection projection = {}) {
    return std::is_sorted(ranges::begin(range), ranges::end(range), gaps::Projected(compare, projection));
}
template <class Range, class Output>
auto copy(Range&& range, Output output) {
    struct Result {
        decltype(ranges::end(range)) in;
        Output out;
    };
    Output end = std::copy(ranges::begin(range), ranges::end(range), output);
    return Result{ranges::end(range), end};
}
// Both ranges must be sorted by `compare`. Duplicates count: {1, 2, 2} includes {2, 2}, but {1, 2}
// does not. An empty `inner` is always included.
template <class Range1, class Range2, class Compare = std::less<>>
bool includes(Range1&& outer, Range2&& inner, Compare compare = {}) {
    return std::includes(ranges::begin(outer), ranges::end(outer), ranges::begin(inner), ranges::end(inner),
                         compare);
}

}  // namespace ranges
}  // namespace std
