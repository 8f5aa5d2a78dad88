/*
 * Runs the firmware check dialog. A short delay after opening, a FirmwareDialogWorker starts with
 * a sink whose callbacks write the device checksum, status and progress into the controls, ask for
 * confirmation and record the result. An optional FirmwareCommand stands in for the user: its
 * stopRequested is polled on a second timer, its echo observer gets a copy of each report and
 * answers the confirmation, and its dialog closes itself at the end. While the worker runs, the
 * close and Cancel handlers, closeEvent and done refuse to close; ShowWriting disables the buttons
 * only once writing was agreed.
 */
#include "dialogs/CCheckFWDlg.h"

#include <algorithm>

#include <QCloseEvent>
#include <QKeyEvent>

#include "device/FirmwareReport.h"
#include "device/FirmwareTexts.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "dialogs/FirmwareDialog.h"
#include "lang/LanguageEntries.h"
#include "session/DeviceSession.h"
#include "skin/CStaticProgressBar.h"
#include "skin/CStaticText.h"
#include "skin/GuiState.h"
#include "skin/MessageMap.h"

namespace corvane {

namespace {

// The images carried by the program, application and loader together.
LoadedImages CarriedImages() { return LoadFirmwareImages(ApplicationImage(), LoaderImage()); }

}  // namespace

// ownImages_ is declared before images_, so it is built before images_ binds to it; with caller
// images it stays empty.
CCheckFWDlg::CCheckFWDlg(GuiState& gui, DeviceSession& session, QWidget* parent, const LoadedImages* images,
                         const FirmwareCommand* command)
    : CSecondaryDlg(gui, parent, kDesignWidth, kDesignHeight, u"skins\\Frame_pairing.bmp"),
      session_(session),
      command_(command),
      ownImages_(images ? LoadedImages{} : CarriedImages()),
      images_(images ? *images : ownImages_),
      worker_(session, gui.Language, images_) {}

// Waits for the worker before the controls its callbacks write to are destroyed.
CCheckFWDlg::~CCheckFWDlg() { worker_.Wait(); }

void CCheckFWDlg::InitUI(const CRect&) {
  AddCloseButton(405, 4, 420, 19);
  // An application image that failed to load shows no checksum.
  const std::u16string imageChecksum =
      images_.ApplicationError ? std::u16string() : ImageChecksumText(images_.ApplicationHeader.CS());
  AddText(kIdImageChecksum, 5, 5, 305, 25, imageChecksum, kTextGrey, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  AddText(kIdDeviceChecksum, 5, 35, 305, 55, u"", kTextGrey, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  auto bar = std::make_unique<CStaticProgressBar>(this, kStaticProgressBarId, Design(40, 60, 390, 64), u"");
  bar->SetAccessibleName(Gui().Language.Text(kTextSectionFirmware));
  bar->LoadBackgroundImage(u"skins\\progress_bar_nr.png");
  bar->LoadFillImage(u"skins\\progress_bar_ov.png");
  // Provisional maximum of the image's block count times 5, at least 1; ShowProgress replaces it
  // with each report's total.
  bar->SetMaximum(std::max(1, static_cast<int>(images_.Application.size() / FirmwareFlash::kBlockSize) * 5));
  bar->SetValue(0);
  bar_ = AddControl(0, std::move(bar));
  AddText(kIdProgressText, 0, 68, 429, 88, InitialProgressText(), kTextGrey, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  AddText(kIdStatus, 5, 130, 405, 190, u"", kTextGrey, DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL);
  AddTextButton(kIdCancel, 350, 110, 419, 130, kTextCancel);
  // Hidden until ShowWriting(true).
  AddText(kIdWritingNote, 5, 90, 345, 128, Gui().Language.Text(kTextFwCannotCancel), kTextGrey,
          DT_LEFT | DT_VCENTER | DT_WORDBREAK | DT_EDITCONTROL)
      ->SetShow(false);
}

bool CCheckFWDlg::OnInitDialog() {
  CSecondaryDlg::OnInitDialog();
  // The check starts from this timer, once the window is up.
  SetTimer(kCheckTimer, kCheckDelayMs);
  // Stop requests are polled only for a command.
  if (command_) SetTimer(kCommandTimer, kCommandCheckMs);
  return true;
}

void CCheckFWDlg::OnTimer(int id) {
  if (id == kCommandTimer) {
    // A stopped command ends the dialog, except while the mouse is being written: then
    // the update runs to its end, as when the user tries to close the dialog.
    if (command_->stopRequested && command_->stopRequested() && !Busy()) {
      KillTimer(kCommandTimer);
      KillTimer(kCheckTimer);
      OnCancel();
    }
    return;
  }
  if (id != kCheckTimer) return;
  KillTimer(kCheckTimer);
  StartCheck();
}

void CCheckFWDlg::StartCheck() {
  // One check, and at most one update, per opening.
  if (checkStarted_) return;
  checkStarted_ = true;
  // No echo without a command, or when the command carries none.
  FirmwareObserver* echo = command_ ? command_->echo : nullptr;
  FirmwareDialogSink sink;
  sink.deviceChecksum = [this, echo](const std::u16string& text) {
    ShowDeviceChecksum(text);
    if (echo) echo->DeviceChecksum(text);
  };
  sink.status = [this, echo](const FirmwareStatus& s) {
    ShowStatus(s.text);
    if (echo) echo->Status(s);
  };
  sink.progress = [this, echo](const FirmwareProgress& p) {
    ShowProgress(p.value, p.total, p.text);
    if (echo) echo->Progress(p);
  };
  sink.finished = [this](const FirmwareResult& r) {
    // Stored before waiting, so CheckResult has the outcome once the worker has ended.
    result_ = r;
    worker_.Wait();
    ShowWriting(false);
    // A command's dialog has shown what it had to: the command reports the end.
    if (command_) OnOK();
  };
  sink.confirm = [this, echo] {
    // Without a command the user's own answer decides.
    if (!command_) return AskToUpdate();
    // Stopped before anything was written: nothing is.
    const bool yes = !(command_->stopRequested && command_->stopRequested()) && (!echo || echo->ConfirmUpdate());
    if (yes) ShowWriting(true);
    return yes;
  };
  worker_.Start(this, std::move(sink));
}

bool CCheckFWDlg::AskToUpdate() {
  CFirmwareResetDlg ask(Gui(), this, kTextFwConfirm);
  // Only OK counts as consent.
  const bool yes = ask.DoModal() == IDOK;
  if (yes) ShowWriting(true);
  return yes;
}

void CCheckFWDlg::ShowWriting(bool writing) {
  writing_ = writing;
  for (unsigned id : {kIdCancel, kIdClose}) {
    if (CControlBase* c = FindControl(id)) {
      c->SetDisabled(writing);
      // State 0 drops any pressed look, and the invalidation repaints the buttons at once.
      c->SetState(0);
      InvalidateRect(c->GetRect());
    }
  }
  if (CControlBase* note = FindControl(kIdWritingNote)) {
    note->SetShow(writing);
    // The note appears exactly while the buttons are disabled.
    InvalidateRect(note->GetRect());
  }
}

void CCheckFWDlg::SetText(unsigned id, const std::u16string& text) {
  if (CControlBase* c = FindControl(id)) c->SetText(text);
}

void CCheckFWDlg::ShowDeviceChecksum(const std::u16string& text) { SetText(kIdDeviceChecksum, text); }

void CCheckFWDlg::ShowStatus(const std::u16string& text) { SetText(kIdStatus, text); }

void CCheckFWDlg::ShowProgress(int value, int total, const std::u16string& text) {
  if (bar_) {
    // A total of 0 becomes a maximum of 1.
    bar_->SetMaximum(std::max(1, total));
    bar_->SetValue(value);
    InvalidateRect(bar_->GetRect());
  }
  SetText(kIdProgressText, text);
}

LRESULT CCheckFWDlg::OnClose(WPARAM, LPARAM code) {
  // While the mouse is being written the window stays, with its pictures.
  if (code != kNotifyClick || Busy()) return 0;
  ReleaseControlImages();
  OnCancel();
  return 0;
}

LRESULT CCheckFWDlg::OnMessage(unsigned msg, WPARAM wParam, LPARAM lParam) {
  // Close and Cancel share one handler, so both keep the same rule while busy.
  static const MessageEntry<CCheckFWDlg> kMessageMap[] = {
      {kIdClose, &CCheckFWDlg::OnClose},
      {kIdCancel, &CCheckFWDlg::OnClose},
  };
  LRESULT r = 0;
  DispatchMessageMap<CCheckFWDlg>(this, kMessageMap, msg, wParam, lParam, r);
  return r;
}

bool CCheckFWDlg::PreTranslateKey(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape goes through OnClose as a click, so it too is refused while busy.
    OnClose(0, kNotifyClick);
    return true;
  }
  // Enter and Space must not press the Cancel button by accident.
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
}

void CCheckFWDlg::closeEvent(QCloseEvent* e) {
  // The program closing its secondary windows, or the window system's close: refused
  // while the mouse is half-written.
  if (Busy()) {
    // Ignoring the event keeps the window open.
    e->ignore();
    return;
  }
  CSecondaryDlg::closeEvent(e);
}

void CCheckFWDlg::done(int r) {
  // Any other path to ending the dialog is swallowed while the worker runs.
  if (Busy()) return;
  CSecondaryDlg::done(r);
}

}  // namespace corvane
