#pragma once
// Shared pieces of the browser-window library's tests: holders of the shape the system uses,
// a fixture that starts each test on a clean library, and temporary page folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "TempFolder.h"
#include "orv/TextConversion.h"
#include "weq/Inspect.h"
#include "weq/weq.h"

// Holders as the system writes them: one handle, deleted when the holder goes.
class CWEQValue {
public:
    explicit CWEQValue(WEQValue handle = 0) : m_handle(handle) {}
    CWEQValue(CWEQValue&& other) noexcept : m_handle(std::exchange(other.m_handle, 0)) {}
    CWEQValue(const CWEQValue&) = delete;
    CWEQValue& operator=(const CWEQValue&) = delete;
    ~CWEQValue() { WEQ_Value_DeleteValue(m_handle); }
    WEQValue Get() const { return m_handle; }

private:
    WEQValue m_handle;
};

class CWEQArray {
public:
    explicit CWEQArray(WEQArray handle = 0) : m_handle(handle) {}
    CWEQArray(const CWEQArray&) = delete;
    CWEQArray& operator=(const CWEQArray&) = delete;
    ~CWEQArray() { WEQ_Array_DeleteArray(m_handle); }
    WEQArray Get() const { return m_handle; }

private:
    WEQArray m_handle;
};

class CWEQRect {
public:
    explicit CWEQRect(WEQRect handle = 0) : m_handle(handle) {}
    CWEQRect(const CWEQRect&) = delete;
    CWEQRect& operator=(const CWEQRect&) = delete;
    ~CWEQRect() { WEQ_Rect_Delete(m_handle); }
    WEQRect Get() const { return m_handle; }

private:
    WEQRect m_handle;
};

namespace weqtest {

// Every test starts and ends with a library that holds no window and no setting, and checks
// that it leaked no handle and misused none.
class WeqTest : public ::testing::Test {
protected:
    void SetUp() override {
        weq::inspect::Reset();
        m_before = weq::inspect::Handles();
    }
    void TearDown() override {
        const weq::inspect::HandleCounts misuse = weq::inspect::Handles();
        EXPECT_EQ(misuse.doubleDeletes + misuse.staleUses + misuse.invalidUses + misuse.foreignDeletes, 0u)
            << "handles were misused";
        weq::inspect::Reset();
        const weq::inspect::HandleCounts after = weq::inspect::Handles();
        EXPECT_EQ(after.values, m_before.values) << "value handles leaked";
        EXPECT_EQ(after.arrays, m_before.arrays) << "array handles leaked";
        EXPECT_EQ(after.rects, m_before.rects) << "rectangle handles leaked";
        EXPECT_EQ(after.layouts, m_before.layouts) << "layout handles leaked";
        if (m_expectCleanHandles) {
            EXPECT_EQ(after.libraryOwned, 0u) << "the library kept handles after shutting down";
        }
        m_folder.reset();
    }

    // A fresh temporary folder, removed after the test.
    const std::filesystem::path& Folder() {
        if (!m_folder) m_folder.emplace("weq-test");
        return m_folder->Path();
    }

    // Writes text into a file below the folder, creating folders; returns its path.
    std::string WriteFile(const std::string& relative, const std::string& text) {
        Folder();
        return m_folder->Write(relative, text);
    }

    // Runs a script in the page and returns its result as the inspection interface gives it.
    static std::string Eval(int id, const std::string& script) {
        const weq::inspect::ScriptResult result = weq::inspect::RunScript(id, script);
        EXPECT_TRUE(result.ok) << script << ": " << result.error;
        return result.text;
    }

    bool m_expectCleanHandles = true;

private:
    weq::inspect::HandleCounts m_before;
    std::optional<testing_support::TempFolder> m_folder;
};

// The UTF-8 of UTF-16 text: the framework's own encoder.
inline std::string ToUtf8(const std::u16string& text) { return ORV::Utf16ToUtf8(text); }

}  // namespace weqtest
