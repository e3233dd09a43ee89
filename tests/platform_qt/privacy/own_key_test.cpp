#include "platform_qt/privacy/own_key.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "platform_qt/privacy/certificates.h"

namespace verlume::qt {
namespace {

class OwnKeyTest : public testing::Test {
 protected:
  std::string Path(const char* name = "Verlume.key") const {
    return folder.filePath(name).toStdString();
  }
  QStringList Names() const {
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  std::string Content(const char* name = "Verlume.key") const {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "none";
  }
  void Write(const std::string& bytes) const {
    QFile file(folder.filePath("Verlume.key"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qsizetype(bytes.size()));
  }
  mode_t Mode() const {
    struct stat found {};
    ::stat(Path().c_str(), &found);
    return found.st_mode & 07777;
  }

  QTemporaryDir folder;
  OwnKeyFile own{Path()};
};

TEST_F(OwnKeyTest, AKeyIsMadeWhenThereIsNone) {
  EXPECT_FALSE(own.Pair());
  ASSERT_EQ(own.Prepare(), OwnKey::Ready);
  EXPECT_TRUE(own.Pair());
  EXPECT_EQ(Names(), QStringList{"Verlume.key"});
  EXPECT_EQ(Mode(), 0600u);
  EXPECT_TRUE(Content().starts_with("-----BEGIN PRIVATE KEY-----"));
}

TEST_F(OwnKeyTest, TheKeyStaysTheSame) {
  ASSERT_EQ(own.Prepare(), OwnKey::Ready);
  OwnKeyFile later(Path());
  ASSERT_EQ(later.Prepare(), OwnKey::Ready);
  EXPECT_EQ(later.Pair()->fingerprint, own.Pair()->fingerprint);
}

// Each is a process of its own, as two copies of the program are.
TEST_F(OwnKeyTest, CopiesThatAreStartedAtOnceHaveOneKey) {
  constexpr int kCopies = 8;
  int start[2];
  int answers[2];
  ASSERT_EQ(::pipe(start), 0);
  ASSERT_EQ(::pipe(answers), 0);
  for (int copy = 0; copy < kCopies; ++copy) {
    if (::fork() != 0) continue;
    ::close(start[1]);
    char nothing;
    [[maybe_unused]] const auto began = ::read(start[0], &nothing, 1);
    const bool isReady = own.Prepare() == OwnKey::Ready;
    const KeyFingerprint key = isReady ? own.Pair()->fingerprint : KeyFingerprint{};
    [[maybe_unused]] const auto told = ::write(answers[1], key.data(), key.size());
    ::_exit(0);
  }
  ::close(answers[1]);
  ::close(start[1]);
  std::set<KeyFingerprint> keys;
  KeyFingerprint key;
  int told = 0;
  while (::read(answers[0], key.data(), key.size()) == ssize_t(key.size())) {
    keys.insert(key);
    ++told;
  }
  while (::wait(nullptr) > 0) continue;
  ::close(answers[0]);
  ::close(start[0]);
  EXPECT_EQ(told, kCopies);
  ASSERT_EQ(own.Prepare(), OwnKey::Ready);
  EXPECT_EQ(keys, std::set<KeyFingerprint>{own.Pair()->fingerprint});
}

TEST_F(OwnKeyTest, AFileThatIsNoKeyIsNotReplaced) {
  for (const std::string& content :
       {std::string(), std::string("rubbish"), MakeCertificate(KeyKind::Rsa).keyPem}) {
    Write(content);
    EXPECT_EQ(own.Prepare(), OwnKey::Unreadable);
    EXPECT_FALSE(own.Pair());
    EXPECT_EQ(Content(), content);
  }
}

TEST_F(OwnKeyTest, AnythingElseInThePlaceOfTheFileIsNotReplaced) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("Verlume.key"));
  EXPECT_EQ(own.Prepare(), OwnKey::Unreadable);
  ASSERT_TRUE(QDir(folder.path()).rmdir("Verlume.key"));
  ASSERT_EQ(::symlink("nowhere", Path().c_str()), 0);
  EXPECT_EQ(own.Prepare(), OwnKey::Unreadable);
}

TEST_F(OwnKeyTest, AMendedFileIsReadAtTheNextTry) {
  Write("rubbish");
  EXPECT_EQ(own.Prepare(), OwnKey::Unreadable);
  Write(MakeCertificate(KeyKind::P256).keyPem);
  EXPECT_EQ(own.Prepare(), OwnKey::Ready);
}

TEST_F(OwnKeyTest, TheReplacedFileIsKeptBesideTheNewOne) {
  Write("rubbish");
  ASSERT_EQ(own.Replace(), OwnKey::Ready);
  EXPECT_EQ(Content("Verlume.key.bad"), "rubbish");
  EXPECT_EQ(Mode(), 0600u);
  Write("more rubbish");
  OwnKeyFile later(Path());
  ASSERT_EQ(later.Replace(), OwnKey::Ready);
  EXPECT_EQ(Content("Verlume.key.bad"), "rubbish");
  EXPECT_EQ(Content("Verlume.key.bad2"), "more rubbish");
  EXPECT_NE(later.Pair()->fingerprint, own.Pair()->fingerprint);
}

TEST_F(OwnKeyTest, AKeyThatIsReadyIsNotReplaced) {
  ASSERT_EQ(own.Prepare(), OwnKey::Ready);
  const std::string content = Content();
  EXPECT_EQ(OwnKeyFile(Path()).Replace(), OwnKey::Ready);
  EXPECT_EQ(Content(), content);
  EXPECT_EQ(Names(), QStringList{"Verlume.key"});
}

TEST_F(OwnKeyTest, AFileThatOthersCanReadBecomesItsOwnersAlone) {
  Write(MakeCertificate(KeyKind::P256).keyPem);
  ::chmod(Path().c_str(), 0644);
  EXPECT_EQ(own.Prepare(), OwnKey::Ready);
  EXPECT_EQ(Mode(), 0600u);
}

TEST_F(OwnKeyTest, WithoutAFolderItCannotBeWritten) {
  EXPECT_EQ(OwnKeyFile(Path("missing/Verlume.key")).Prepare(), OwnKey::Unwritable);
  EXPECT_EQ(OwnKeyFile("").Prepare(), OwnKey::Unwritable);
}

}  // namespace
}  // namespace verlume::qt
