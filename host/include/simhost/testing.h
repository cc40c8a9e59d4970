// Small helpers for add_host_test executables: the trace as lines, and a
// comparison with a checked-in transcript that names the first difference.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace simhost::testing {

// The trace's lines, without their line ends; with `containing`, only the
// lines that contain it.
inline std::vector<std::string> lines(std::string_view trace, std::string_view containing = {}) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < trace.size()) {
    std::size_t end = trace.find('\n', start);
    if (end == std::string_view::npos) end = trace.size();
    const std::string_view line = trace.substr(start, end - start);
    if (containing.empty() || line.find(containing) != std::string_view::npos) result.emplace_back(line);
    start = end + 1;
  }
  return result;
}

// Success when the trace equals the file's content; otherwise the first line
// that differs, with its number.
inline ::testing::AssertionResult matchesTranscript(std::string_view trace, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "cannot read the transcript " << path;
  std::ostringstream content;
  content << in.rdbuf();
  const std::vector<std::string> expected = lines(content.str());
  const std::vector<std::string> actual = lines(trace);
  for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    const std::string e = i < expected.size() ? expected[i] : "<end of transcript>";
    const std::string a = i < actual.size() ? actual[i] : "<end of trace>";
    if (e != a) {
      return ::testing::AssertionFailure() << path << " differs at line " << i + 1 << ":\n  expected: " << e
                                           << "\n  actual:   " << a;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace simhost::testing
