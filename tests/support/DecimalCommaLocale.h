#pragma once
// Runs a test in a decimal-comma locale (de_DE.UTF-8, as GTK sets the process locale from the
// user's), then puts the locale back. Skips the test with a message when the machine has none
// (scripts/install-deps generates it).
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace testing_support {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : m_before(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                m_active = true;
                return;
            }
        std::setlocale(LC_ALL, m_before.c_str());
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, m_before.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    bool Active() const { return m_active; }

private:
    std::string m_before;
    bool m_active = false;
};

}  // namespace testing_support

// Skips the test when no decimal-comma locale can be set.
#define ORV_IN_DECIMAL_COMMA_LOCALE(guard)                                                  \
    const testing_support::DecimalCommaLocale guard;                                         \
    if (!guard.Active()) GTEST_SKIP() << "no decimal-comma locale (de_DE.UTF-8) on this machine; " \
                                         "scripts/install-deps generates it"
