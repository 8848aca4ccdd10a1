#pragma once
#include <memory>
#include <optional>
#include <string>

// A catalogue's plural rule, the C expression of its "Plural-Forms: nplurals=N;
// plural=EXPR;" header, read once and then asked which form a count takes.
// Understands what gettext's rules use: n, whole numbers, ( ), ! * / % + - < > <= >=
// == != && || and ?:. Division by zero gives 0 rather than a fault.
class PluralRule {
public:
    struct Node;
    // Nothing when the header has no rule or the rule does not parse.
    static std::optional<PluralRule> parse(const std::string& header);
    // The rule of the source language: one form for 1, the other for the rest.
    static PluralRule english();

    PluralRule(const PluralRule& other);
    PluralRule& operator=(const PluralRule& other);
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;
    ~PluralRule();

    int forms() const { return count; }
    // The form for n, always within 0 .. forms() - 1.
    int formFor(unsigned long n) const;

private:
    PluralRule(int count, std::unique_ptr<Node> root);
    int count;
    std::unique_ptr<Node> root;
};
