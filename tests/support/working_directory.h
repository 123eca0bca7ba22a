// Tests that run in a fresh temporary working directory, where the program keeps finvw.000.
// The directory and everything in it are removed at the end of each test, and the previous
// working directory is restored.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace finvista::test {

class WorkingDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& WorkingDirectory() const { return directory; }

private:
    std::filesystem::path previousDirectory;
    std::filesystem::path directory;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

} // namespace finvista::test
