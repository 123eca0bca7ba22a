// Tests that run in a fresh temporary working directory, where the program keeps finvw.000, with
// XDG_CONFIG_HOME on a fresh temporary folder of their own, where it keeps its options. Both are
// removed at the end of each test, and the previous working directory and XDG_CONFIG_HOME are
// restored.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace finvista::test {

class WorkingDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& WorkingDirectory() const { return directory; }
    // XDG_CONFIG_HOME during the test; it is empty at the start.
    const std::filesystem::path& ConfigDirectory() const { return configDirectory; }
    // Where the program keeps its options during the test.
    std::filesystem::path OptionsFile() const;

private:
    std::filesystem::path previousDirectory;
    std::filesystem::path directory;
    std::optional<std::string> previousConfigHome;
    std::filesystem::path configDirectory;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

} // namespace finvista::test
