// Keys, fingerprints and safety digits.
#include "platform_qt/privacy/public_key.h"

#include <gtest/gtest.h>

#include "platform_qt/privacy/certificates.h"
#include "platform_qt/privacy/key_pair.h"
#include "platform_qt/privacy/safety_digits.h"

namespace verlume::qt {
namespace {

// Two keys, and what other programs compute from them.
constexpr char kAlice[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgK9gGyX8OAK8aH8My\n"
    "j6djqSaXI8jbj6xPk69x2xhtbpChRANCAAQIH7rj1A0RCcJ6NwoChV6vKyhG/7vj\n"
    "NugBxhpxF7hzFZvHq5OHh9XixkRYqK7XUsv0VdOKnS1L4X4QGB/Bl/ag\n"
    "-----END PRIVATE KEY-----\n";
constexpr char kBob[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgAbY32PzSxtpjWeaW\n"
    "MROhFw3nleS3JbhNHgtM/Z7FjOmhRANCAARkXVvET63gKaRuFu6dtx/3mWy9/s96\n"
    "0+wtbeK9d4XhrcN6f91x3VDBszAuAl6KexFjWvqKW9yqzXjHIoZc0a78\n"
    "-----END PRIVATE KEY-----\n";
constexpr char kAlicesFingerprint[] =
    "a5d11fcdea3103bf5bb67c989c1f756f08a931bf15c4b5fa43873993c87df172";
constexpr char16_t kTheirDigits[] = u"046225510748730284593020366099872557250511288104336673363976";

QByteArray Hex(const KeyFingerprint& fingerprint) {
  return QByteArray(reinterpret_cast<const char*>(fingerprint.data()), fingerprint.size()).toHex();
}

bool IsTaken(KeyKind kind) {
  return PublicKeyOf(MakeCertificate(kind).certificateDer).has_value();
}

TEST(PublicKeyTest, TheFingerprintIsThatOfOtherPrograms) {
  const auto alice = ReadKeyPair(kAlice);
  ASSERT_TRUE(alice);
  EXPECT_EQ(Hex(alice->fingerprint), kAlicesFingerprint);
  EXPECT_EQ(Hex(FingerprintOf(alice->shown)), kAlicesFingerprint);
  const QByteArray envelope = alice->envelope.toDer();
  EXPECT_EQ(PublicKeyOf({envelope.data(), std::size_t(envelope.size())}), alice->shown);
}

TEST(PublicKeyTest, TheSafetyDigitsAreThoseOfOtherProgramsOnBothSides) {
  const auto alice = ReadKeyPair(kAlice);
  const auto bob = ReadKeyPair(kBob);
  ASSERT_TRUE(alice && bob);
  EXPECT_EQ(SafetyDigitsOf(alice->shown, bob->shown), kTheirDigits);
  EXPECT_EQ(SafetyDigitsOf(bob->shown, alice->shown), kTheirDigits);
}

TEST(PublicKeyTest, OnlyAKeyOnTheNamedCurveIsTaken) {
  EXPECT_TRUE(IsTaken(KeyKind::P256));
  EXPECT_FALSE(IsTaken(KeyKind::P256Compressed));
  EXPECT_FALSE(IsTaken(KeyKind::P256Explicit));
  EXPECT_FALSE(IsTaken(KeyKind::P384));
  EXPECT_FALSE(IsTaken(KeyKind::Rsa));
  EXPECT_FALSE(IsTaken(KeyKind::Ed25519));
  EXPECT_FALSE(PublicKeyOf(""));
  EXPECT_FALSE(PublicKeyOf("no certificate"));
}

TEST(PublicKeyTest, APointThatIsNotOnTheCurveIsNotTaken) {
  std::string certificate = MakeCertificate(KeyKind::P256).certificateDer;
  const PublicKey key = *PublicKeyOf(certificate);
  certificate[certificate.find(key) + key.size() - 1] ^= 1;
  EXPECT_FALSE(PublicKeyOf(certificate));
}

TEST(PublicKeyTest, OnlyASecretKeyOnTheCurveIsAPair) {
  EXPECT_TRUE(ReadKeyPair(MakeSecretKey()));
  EXPECT_NE(MakeSecretKey(), MakeSecretKey());
  for (const KeyKind kind : {KeyKind::P384, KeyKind::Rsa, KeyKind::Ed25519}) {
    EXPECT_FALSE(ReadKeyPair(MakeCertificate(kind).keyPem));
  }
  EXPECT_FALSE(ReadKeyPair(MakeCertificate(KeyKind::P256).certificatePem));
  EXPECT_FALSE(ReadKeyPair(""));
}

}  // namespace
}  // namespace verlume::qt
