/*
 * Maps each outcome to its reported name, final message and whether the mouse ends with the
 * carried image, and runs the check. The preconditions are tested in order: cable handle, usable
 * image, supported major version. Then the running header's checksum is read and compared with the
 * image's, the observer is asked to confirm, and only after that do the update steps run.
 * FirmwareRun carries the link, texts, images, observer and progress counters through every step
 * and turns each status into observer calls. Every return passes through finish, which copies the
 * run's progress and success flag into the result.
 */
#include "device/FirmwareUpdate.h"

#include <array>

#include "device/FirmwareSteps.h"
#include "device/FirmwareTexts.h"
#include "lang/LanguageEntries.h"

namespace corvane {
namespace {

constexpr std::array<FirmwareOutcomeInfo, 13> kOutcomes{{
    {FirmwareOutcome::WiredAbsent, "wired-absent", kTextWiredMouseNeeded, false},
    {FirmwareOutcome::ImageError, "image-error", 0, false},
    {FirmwareOutcome::NotSupported, "not-supported", kTextFwNotSupported, false},
    {FirmwareOutcome::UpToDate, "up-to-date", kTextFwUpToDate, true},
    {FirmwareOutcome::Updated, "updated", kTextFwUpToDate, true},
    {FirmwareOutcome::LoaderWriteFailed, "loader-write-failed", kTextFwLoaderWriteFailed, false},
    {FirmwareOutcome::LoaderVerifyFailed, "loader-verify-failed", kTextFwLoaderVerifyFailed, false},
    {FirmwareOutcome::ApplicationWriteFailed, "application-write-failed", kTextFwWriteFailed, false},
    {FirmwareOutcome::ApplicationTailFailed, "application-tail-failed", kTextFwTailWriteFailed, false},
    {FirmwareOutcome::ReadBackMismatch, "read-back-mismatch", kTextFwVerifyFailed, false},
    {FirmwareOutcome::ChecksumAfterRestartDiffers, "checksum-differs", kTextFwChecksumDiffers, false},
    // The cable was pulled: the message that asks for the cable.
    {FirmwareOutcome::DeviceGone, "device-gone", kTextWiredMouseNeeded, false},
    {FirmwareOutcome::NotConfirmed, "not-confirmed", kTextFwNotConfirmed, false},
}};

constexpr std::uint8_t kChecksumReadLength = 0x10;

}  // namespace

const FirmwareOutcomeInfo& OutcomeInfo(FirmwareOutcome outcome) {
  for (const auto& info : kOutcomes)
    if (info.outcome == outcome) return info;
  // An outcome missing from the table falls back to the first entry, WiredAbsent.
  return kOutcomes[0];
}

void FirmwareObserver::ReconnectWired(DeviceLink& link) {
  link.ScanDevices();
  // The mouse came back on the same path perhaps, but as a new device: the old handle
  // is dead either way.
  if (link.Role(DeviceRole::Wired).Present) link.OpenFeatureInterface(DeviceRole::Wired);
}

FirmwareRun::FirmwareRun(DeviceLink& l, const LanguageTable& lang, const LoadedImages& img, FirmwareObserver& obs)
    : link(l), language(lang), images(img), observer(obs), channel(l) {
  // The running header's checksum is compared against this to decide whether anything needs
  // writing.
  imageChecksum = images.ApplicationHeader.CS();
  // Five progress units per full block: with 128 blocks the total is 640. Integer division means a
  // partial trailing block adds nothing.
  progressTotal = static_cast<int>(images.Application.size() / FirmwareFlash::kBlockSize) * 5;
}

void FirmwareRun::Status(int languageText) { observer.Status({language.Text(languageText), languageText, 0, 0}); }

void FirmwareRun::Counted(int languageText, int step, int steps) {
  observer.Status({CountedText(language.Text(languageText), step, steps), languageText, step, steps});
}

void FirmwareRun::Countdown(int languageText, int seconds) {
  observer.Status({CountdownText(language.Text(languageText), seconds), languageText, 0, 0});
}

void FirmwareRun::ShowProgress(bool capped) {
  observer.Progress({progressValue, progressTotal, ProgressText(progressValue, progressTotal, capped)});
}

// An outcome whose language text is 0 (only ImageError in the table) shows the fixed
// application-file error text instead.
FirmwareStepResult FirmwareRun::Stop(FirmwareOutcome outcome) {
  if (const int text = OutcomeInfo(outcome).languageText) {
    Status(text);
  } else {
    observer.Status({std::u16string(kAppFileErrorText), 0, 0, 0});
  }
  return outcome;
}

std::optional<std::uint32_t> QueryDeviceChecksum(DeviceLink& link) {
  FirmwareChannel channel(link);
  FirmwareReport reply;
  if (channel.Read(FirmwareFlash::kRunningHeader, kChecksumReadLength, reply) != FirmwareSend::Taken)
    return std::nullopt;
  return ChecksumOfReply(reply);
}

namespace {

// Each step returns an outcome only when it stops the run, so the first failing step ends it and
// the later ones never run.
FirmwareOutcome RunUpdate(FirmwareRun& run, std::optional<std::uint32_t>& deviceChecksum) {
  run.observer.Progress({0, run.progressTotal, InitialProgressText()});
  if (auto stop = RunLoaderStep(run)) return *stop;
  if (auto stop = WriteApplication(run)) return *stop;
  if (auto stop = VerifyApplication(run)) return *stop;
  if (auto stop = FinaliseApplication(run)) return *stop;
  // The checksum is passed as a reference, so the restart step can write the checksum it reads
  // after the restart.
  return RestartAndCheck(run, deviceChecksum);
}

}  // namespace

FirmwareResult RunFirmwareCheck(DeviceLink& link, const LanguageTable& language, const LoadedImages& images,
                                FirmwareObserver& observer) {
  FirmwareRun run(link, language, images, observer);
  FirmwareResult result;
  // Copies the run's progress and success flag into the result on every exit path. The checksum
  // already stored in result is kept.
  auto finish = [&](FirmwareOutcome outcome) {
    result.outcome = outcome;
    result.progressValue = run.progressValue;
    result.progressTotal = run.progressTotal;
    result.updateSucceeded = run.updateSucceeded;
    return result;
  };

  if (!link.Role(DeviceRole::Wired).FeatureHandle) {
    run.Stop(FirmwareOutcome::WiredAbsent);
    return finish(FirmwareOutcome::WiredAbsent);
  }
  if (!images.CanUpdate()) {
    run.Stop(FirmwareOutcome::ImageError);
    return finish(FirmwareOutcome::ImageError);
  }
  // Only the high byte of the version counts: 0x0213 passes with major 2, while 0x0310 is refused
  // without anything being sent.
  if ((link.WiredVersion >> 8) != kSupportedWiredMajor) {
    observer.DeviceChecksum(u"");
    run.Stop(FirmwareOutcome::NotSupported);
    return finish(FirmwareOutcome::NotSupported);
  }

  FirmwareReport reply;
  const FirmwareSend query = run.channel.Read(FirmwareFlash::kRunningHeader, kChecksumReadLength, reply);
  if (query == FirmwareSend::Gone) {
    run.Stop(FirmwareOutcome::DeviceGone);
    return finish(FirmwareOutcome::DeviceGone);
  }
  // Any answer other than Taken or Gone leaves the checksum empty. The text then shows 0, and an
  // empty optional never equals the image checksum, so the update is offered.
  if (query == FirmwareSend::Taken) result.deviceChecksum = ChecksumOfReply(reply);
  observer.DeviceChecksum(DeviceChecksumText(result.deviceChecksum.value_or(0)));
  if (result.deviceChecksum == run.imageChecksum) {
    run.Stop(FirmwareOutcome::UpToDate);
    return finish(FirmwareOutcome::UpToDate);
  }
  // Asked only after the checksums differ, so an up-to-date mouse never prompts.
  if (!observer.ConfirmUpdate()) {
    run.Stop(FirmwareOutcome::NotConfirmed);
    return finish(FirmwareOutcome::NotConfirmed);
  }
  return finish(RunUpdate(run, result.deviceChecksum));
}

}  // namespace corvane
