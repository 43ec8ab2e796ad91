// Windows over a stream: lengths, positions within the window, reads that stop at its end,
// windows sharing one inner stream, and disposal.
#include "foundation/io/range_read_stream.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace foundation;

namespace {

std::shared_ptr<MemoryStream> Hundred() {
  std::vector<uint8_t> bytes(100);
  std::iota(bytes.begin(), bytes.end(), 0);
  return std::make_shared<MemoryStream>(bytes);
}

}  // namespace

TEST(RangeReadStreamTest, AWindowReadsOnlyItsOwnBytes) {
  RangeReadStream window(Hundred(), 10, 20, false);
  EXPECT_EQ(window.Length(), 20);
  EXPECT_EQ(window.Position(), 0);
  std::vector<uint8_t> buffer(50);
  ASSERT_EQ(window.Read(buffer), 20u);
  EXPECT_EQ(buffer[0], 10);
  EXPECT_EQ(buffer[19], 29);
  EXPECT_EQ(buffer[20], 0);
  EXPECT_EQ(window.Position(), 20);
  EXPECT_EQ(window.Read(buffer), 0u);

  RangeReadStream whole(Hundred(), false);
  EXPECT_EQ(whole.Length(), 100);
  EXPECT_FALSE(whole.CanWrite());
  EXPECT_TRUE(whole.CanRead());
}

TEST(RangeReadStreamTest, SeeksAreWithinTheWindowAndFromItsOwnPosition) {
  auto inner = Hundred();
  RangeReadStream a(inner, 10, 20, true);
  RangeReadStream b(inner, 50, 30, true);
  std::vector<uint8_t> one(1);
  EXPECT_EQ(a.Seek(5, SeekOrigin::Begin), 5);
  EXPECT_EQ(b.Seek(-10, SeekOrigin::End), 20);
  inner->Seek(90, SeekOrigin::Begin);            // the shared stream moves elsewhere
  EXPECT_EQ(a.Seek(3, SeekOrigin::Current), 8);  // from a's position, not the inner one
  ASSERT_EQ(a.Read(one), 1u);
  EXPECT_EQ(one[0], 18);
  ASSERT_EQ(b.Read(one), 1u);
  EXPECT_EQ(one[0], 70);
  ASSERT_EQ(a.Read(one), 1u);
  EXPECT_EQ(one[0], 19);  // each read puts the shared stream back at its own place

  EXPECT_EQ(a.Seek(0, SeekOrigin::End), 20);
  EXPECT_EQ(a.Read(one), 0u);
  EXPECT_EQ(a.Seek(100, SeekOrigin::Begin), 100);  // past the end: nothing to read, nothing outside
  EXPECT_EQ(a.Read(one), 0u);
  EXPECT_THROW(a.Seek(-1, SeekOrigin::Begin), IoError);

  RangeReadStream atZero(Hundred(), false);
  EXPECT_EQ(atZero.Seek(0, SeekOrigin::End), 100);
  EXPECT_EQ(atZero.Read(one), 0u);
}

TEST(RangeReadStreamTest, ArgumentsUnsupportedCallsAndDisposal) {
  EXPECT_THROW(RangeReadStream(nullptr, false), std::invalid_argument);
  EXPECT_THROW(RangeReadStream(Hundred(), -1, 5, false), std::out_of_range);
  EXPECT_THROW(RangeReadStream(Hundred(), 0, -5, false), std::out_of_range);

  auto inner = Hundred();
  auto kept = std::make_unique<RangeReadStream>(inner, 0, 10, true);
  std::vector<uint8_t> buffer(4);
  EXPECT_THROW(kept->SetPosition(3), NotSupportedError);
  EXPECT_THROW(kept->Write(buffer), NotSupportedError);
  EXPECT_THROW(kept->SetLength(3), NotSupportedError);
  EXPECT_THROW(kept->Flush(), NotSupportedError);
  kept->Dispose();
  kept->Dispose();  // twice is harmless
  EXPECT_THROW(kept->Read(buffer), ObjectDisposedError);
  EXPECT_THROW(kept->Seek(0, SeekOrigin::Begin), ObjectDisposedError);
  EXPECT_THROW(kept->Length(), ObjectDisposedError);
  EXPECT_THROW(kept->Position(), ObjectDisposedError);
  EXPECT_FALSE(kept->CanRead());
  EXPECT_EQ(inner->Read(buffer), 4u);  // left open
}
