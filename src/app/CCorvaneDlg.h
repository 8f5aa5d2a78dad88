#pragma once
// The main window: it owns the program's state for the whole run (settings, language,
// macros), the window's own state, the device session with its status readers, the tray
// icon and the timers that drive uploads, saving, the connection indicator, the battery
// display and the on-screen display. The controls' handlers live beside it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <QPointer>
#include <QRect>

#include "app/ButtonMenus.h"
#include "app/CCorvaneDlgIds.h"
#include "app/CCorvaneDlgLayout.h"
#include "app/HandOverServer.h"
#include "dialogs/FirmwareDialog.h"
#include "app/MouseSide.h"
#include "app/ProfileAutoSwitch.h"
#include "app/TrayIcon.h"
#include "base/DataFolder.h"
#include "device/DeviceUploadState.h"
#include "session/AppContext.h"
#include "session/StartupLoadAhead.h"
#include "session/StoredFilesGuard.h"
#include "settings/CommandEffect.h"
#include "skin/CDlgBase.h"
#include "skin/GuiState.h"

class QSystemTrayIcon;
class QMenu;

class QDialog;

namespace corvane {

class ActiveWindowWatcher;
class COSDController;
class CWndPopup;
struct ProfileRecord;
class DesktopShell;
struct ApplyResult;
struct ButtonFunction;
struct CommandEffect;
struct SettingRow;

// How the window is to be started: where the settings live and how the mouse is reached.
struct CorvaneDlgOptions {
  std::filesystem::path DataFolder;  // empty: the user's data folder
  DeviceSessionOptions Device;
  // DataFolder, or the user's data folder when it is empty.
  std::filesystem::path ChosenDataFolder() const {
    std::error_code ec;
    const std::filesystem::path chosen = DataFolder.empty() ? DefaultDataFolder() : DataFolder;
    return chosen.empty() ? chosen : std::filesystem::absolute(chosen, ec);
  }
  // The load begun before the window system (of DataFolder, or the user's folder when that
  // is empty); none: the window loads the data folder itself.
  std::shared_ptr<StartupLoadAhead> Load;
};

// Window ids, messages and timers.
constexpr unsigned kIdTrayShow = 2075;
constexpr unsigned kIdTrayExit = 2076;
constexpr unsigned kMsgOtherInstance = 2999;
constexpr unsigned kMsgShowOsd = 1067;
constexpr int kMainIconId = 128;
constexpr int kMainBackgroundId = 364;

enum MainTimer : int {
  kTimerLeftClickRestored = 20,
  kTimerApply = 30,
  kTimerKeepHidden = 40,
  kTimerOsd = 50,
  kTimerProfileAction = 60,
  kTimerSave = 70,
  kTimerConnection = 80,
  kTimerBattery = 110,
  kTimerBluetoothLeft = 120,
};

// How long after a change the settings files are written (timer 70).
constexpr int kSaveDelayMs = 10000;

enum class ProfileAction : int { Import = 0, Export = 1, Edit = 2, Delete = 3, Add = 4, Limit = 5 };

// The window's rectangle in the screen's available area: its design size times
// the scale, centred, but never left of or above the area's corner.
QRect MainWindowPlacement(const QRect& available, float skinScale);

// StartupMode of config.ini's NeedPassword: 0 normal, 1 minimised and waiting for the
// mouse, anything else hidden and waiting.
enum class StartupMode { Normal, Minimised, Hidden };
StartupMode StartupModeOf(int needPassword);

class CCorvaneDlg : public CDlgBase {
  Q_OBJECT

 public:
  // Five letters typed twice show the support contact.
  static constexpr char kSupportSequence[] = "CRVNECRVNE";

  explicit CCorvaneDlg(CorvaneDlgOptions options, QWidget* parent = nullptr);
  ~CCorvaneDlg() override;

  AppContext& App() { return state_->App; }
  DeviceUploadState& Upload() { return upload_; }
  DeviceSession* Session() { return mouse_.Session(); }
  StatusDecoder* Decoder() { return mouse_.Decoder(); }
  COSDController& Osd() { return *osd_; }
  QSystemTrayIcon* Tray() const { return tray_.Icon(); }
  StartupMode Mode() const { return startupMode_; }
  int Activated() const { return upload_.Activated; }
  int ShownByLink() const { return shownByLink_; }
  int LinkUp() const { return mouse_.LinkUp(); }
  int ConnIndicatorState() const;
  int KeySequenceState() const { return keySequenceState_; }
  bool ShutDown() const { return shutDown_; }

  bool OnInitDialog() override;
  void InitUI(const CRect& client) override;
  // Every show and hide passes here, so kTimerKeepHidden knows whether it has anything to hide.
  void setVisible(bool visible) override;
  void DrawDialog(QPainter& dc, const CRect& client) override;
  LRESULT OnMessage(unsigned msg, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(int id) override;

  // The profile menu's choice, run by kTimerProfileAction once the menu has closed.
  void RequestProfileAction(ProfileAction action, int profile);
  // Asks for an upload of what is dirty (kTimerApply, 20 ms).
  void ScheduleApply();

  // Closes every secondary window and ends the program (close button, tray exit,
  // termination signal, last device gone). The pending save is written first.
  void EndProgram();
  // The shutdown work: the pending save, reader threads stopped and joined, device
  // handles closed, tray icon removed. Runs once; later calls do nothing.
  void Shutdown();

  // Tray double click, the tray's kIdTrayShow and kMsgOtherInstance.
  void OnShowRequest();
  // A valid link-state reply arrived (LinkUp already follows it).
  void OnLinkStateReply();
  // Hides the window to the tray, or minimises it where there is no tray.
  void HideToTray();

  // Device arrival or removal.
  void OnDeviceChange(HotplugEvent event);

  // corvanectl's commands handed to the window (CCorvaneDlgHandOver.cpp): a connection
  // the instance socket passed on, and what such a command uses of the window.
  void TakeCommandConnection(int fd, const std::string& received);
  HandOverServer* CommandServer() { return handOver_.get(); }
  StoredFilesStamp& SeenFiles() { return seen_; }
  const std::string& TraceFile() const;
  // The upload a command asks for, as the window's own: marker recorded, and without a
  // mouse that answers, the change kept for its arrival.
  ApplyResult UploadForCommand();
  // Each decoded status report is handed to every listener as well (a command's each).
  int AddStatusListener(std::function<void(const StatusEvents&)> listener);
  void RemoveStatusListener(int id);
  // The firmware control: the firmware dialog, then the restarted mouse taken up again.
  // command: a corvanectl command drives the dialog (see FirmwareCommand).
  FirmwareDialogEnd OpenFirmwareDialog(const FirmwareCommand* command = nullptr);
  // Decodes what the status readers have queued.
  void DrainStatusReports();

  // Command groups (see kCommandGroups): each answers whether the message was its own.
  // Window buttons, the other instance's message and the on-screen display.
  bool OnWindowCommand(unsigned msg, WPARAM wParam, LPARAM lParam);

  // Button functions, profiles and tools.
  bool OnButtonCommand(unsigned msg, WPARAM wParam, LPARAM lParam);
  bool OnProfileCommand(unsigned msg, WPARAM wParam, LPARAM lParam);
  bool OnToolCommand(unsigned msg, WPARAM wParam, LPARAM lParam);
  // A function chosen for the button of combo comboId (a button combo) from the menu, a
  // submenu or a dialog: the combo shows its label, the current profile stores it, the
  // combo's pressed look is cleared and a left click is kept on the mouse.
  void AssignFromMenu(unsigned comboId, const ButtonFunction& function);
  // The combo whose menu or dialog is open, 0 for none.
  unsigned ButtonMenuTarget() const { return buttonMenus_.Target(); }
  // What a command asks of the window after it changed the profile: the view refreshed
  // (or the changed control redrawn), the upload scheduled, an attention box (at once or
  // after its delay). Every command of the window ends here.
  void RunCommandEffect(const CommandEffect& effect);
  // How the window opens the desktop's mouse settings and web pages (tests record it).
  void SetDesktopShell(std::unique_ptr<DesktopShell> shell);
  // Profile action now, without the timer (the buttons beside the profile tabs).
  void RunProfileAction(ProfileAction action, int profile);
  // The factory reset control: confirmation, reset, progress (or the reset-not-taken text).
  void RunFactoryReset();

  // Settings sections.
  bool OnSettingsCommand(unsigned msg, WPARAM wParam, LPARAM lParam);
  // The current profile, the one the settings controls show.
  ProfileRecord& CurrentProfile();
  // A slider released outside itself reports no release: the window commits what was
  // dragged once the mouse button came up anywhere.
  void OnMouseButtonUpForSliders();

  // Macros.
  // The manager: its control, and message kMsgOpenMacroManager (from "corvane --macros",
  // also through a later start), which shows the window first.
  static constexpr unsigned kMsgOpenMacroManager = 2998;
  bool OnMacroCommand(unsigned msg, WPARAM wParam, LPARAM lParam);
  // Runs the macro manager modally (or brings the open one forward), then reads the
  // library again and sends the buttons that play macros.
  void OpenMacroManager();
  QWidget* MacroManager() const { return macroManager_; }

  // Tray and per-application profiles.
  // What the tray shows now; the tray's picture and tool tip follow it (and the
  // low-battery warning is given) on every battery display update.
  TrayStatus CurrentTrayStatus();
  void UpdateTray();
  // The header control: the per-application profiles dialog.
  void OpenAutoSwitchDialog();
  ActiveWindowWatcher* ActiveWindow() const { return autoSwitch_.Watcher(); }

 protected:
  bool PreTranslateKey(QKeyEvent* event) override;
  void done(int r) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The main window blocks no other window (the simulated mouse's stays usable beside it),
  // and a hidden start shows nothing until the mouse answers or the user asks for it.
  Qt::WindowModality ModalityWhenRun() const override { return Qt::NonModal; }
  bool ShownWhenRun() const override { return startupMode_ != StartupMode::Hidden; }
  // The page reads as the header strip, then the profile column, the mouse's column and
  // the settings sections.
  int ReadingColumn(const CRect& r) const override;

 private:
  struct State {
    AppContext App;
    GuiState Gui{App.Language};
  };
  CCorvaneDlg(std::unique_ptr<State> state, CorvaneDlgOptions options, QWidget* parent, QSize size);

  // Initialisation steps.
  void ResetStateValues();
  // Activated changes only here: kTimerKeepHidden rests while the window is activated or hidden.
  void SetActivated(int activated);
  void RestOrWakeKeepHidden();
  void ApplyStartupMode();
  void OpenDevice();
  // Work the first frame does not need (the tray icon, the mouse's session and the simulated
  // mouse's window, the active-window watcher) runs once that frame is on screen, so it never
  // holds up the window the user waits for; a window that starts hidden or minimised runs it
  // at once, and once the first frame is shown a task runs when it is given.
  void AfterFirstFrame(std::function<void()> task);
  void RunFirstFrameTasks();
  void ProcessScan(const ScanOutcome& scan);

  // Timers.
  void OnApplyTimer();
  void ShowApplyResult(const ApplyResult& result);
  void OnConnectionTimer();
  void OnBatteryTimer();
  void OnBluetoothLeftTimer();
  void OnSaveTimer();
  // The pending save under the data folder's lock; when another program changed the
  // files meanwhile, they are reloaded and the user told (closing: nothing is shown).
  void SaveStoredFiles(bool closing);
  void RunProfileAction();
  void SaveAndShow();
  void RefreshView();

  // Attention windows.
  void ShowAttention(int text);
  void ShowAttentionText(const std::u16string& message);
  // One notice about the mouse's connection at a time: a newer one replaces it.
  void ShowModelessAttention(int text);
  // "No mouse found", unless the window waits for the mouse (a start hidden or minimised
  // until it answers waits quietly).
  void ShowNoDeviceNotice();

  void OnTrayMenuExit();

  // The program's modal windows on screen other than this one.
  std::vector<QDialog*> OpenModalDialogs() const;
  int RunHandedOverCommand(const HandOverRequest& request, std::ostream& out, std::ostream& err,
                           const std::function<bool()>& stopRequested);

  std::unique_ptr<State> state_;
  CorvaneDlgOptions options_;
  std::unique_ptr<HandOverServer> handOver_;
  std::vector<std::pair<int, std::function<void(const StatusEvents&)>>> statusListeners_;
  int nextStatusListener_ = 0;
  DeviceUploadState upload_;
  StoredFilesStamp seen_;  // the stored files as this window last read or wrote them
  MouseSide mouse_{this, [this] { DrainStatusReports(); }, [this](HotplugEvent e) { OnDeviceChange(e); }};
  std::vector<std::function<void()>> afterFirstFrame_;
  bool firstFrameDone_ = false;
  std::unique_ptr<COSDController> osd_;
  StartupMode startupMode_ = StartupMode::Normal;
  int shownByLink_ = 0;
  int batteryAnimation_ = 0;
  int keySequenceState_ = 0;
  ProfileAction pendingProfileAction_ = ProfileAction::Import;
  int pendingProfileIndex_ = 0;
  bool shutDown_ = false;

  // State of the button, profile and tool commands.
  void OpenFireKeyDialog(unsigned comboId);
  void OpenQuickLaunchDialog(unsigned comboId);
  // The macro picker or the key-combination dialog (item: the menu's message for it).
  void OpenButtonFunctionDialog(unsigned item, unsigned comboId);
  void OnPopupDismissed();
  void CloseInactivePopups(const std::array<QPointer<CWndPopup>, kPopupSlotCount>& open);
  void SelectProfileSlot(int slot);
  void OpenProfileList();
  void OpenProfileMenu(int slot, const QRect& below);
  void ImportProfile(int profile);
  void OpenMouseSettings();
  void OpenProjectPage();
  ButtonMenus buttonMenus_{*this, App().Dpi};
  bool profileListWasOpen_ = false;
  int delayedAttention_ = 0;
  std::unique_ptr<DesktopShell> shell_;

  // State of the settings sections.
  bool OnDpiCommand(unsigned msg, LPARAM lParam);
  // The lighting colour slots.
  bool OnLightingCommand(unsigned msg, LPARAM lParam);
  // A control of the settings table: the value from its notification, the shared command.
  void RunSettingRow(const SettingRow& row, unsigned msg, WPARAM wParam, LPARAM lParam);
  // Opens a drop-down list under its combo button; the list reports with resultMessage,
  // or with dismissalMessage when it closes without a choice.
  void OpenComboPopup(CWndPopup* popup, unsigned comboId, unsigned resultMessage, unsigned dismissalMessage);
  // Closes the drop-down list a combo opened and gives the combo its normal look (a list
  // does not close itself).
  void CloseComboPopup(unsigned comboId);
  void OpenDpiValueDialog(int level);
  void OpenDpiColourDialog(int level);
  void OpenLightingColourDialog(int slot);
  unsigned draggedSlider_ = 0;
  int draggedStop_ = 0;  // where it was dragged to
  QObject* sliderReleaseWatch_ = nullptr;

  // State of the macro commands.
  QPointer<QWidget> macroManager_;
  QPointer<QWidget> deviceNotice_;


  // Per-application profiles: a switch the active window asks for, as a tab click.
  void SwitchToProfile(int slot);
  ProfileAutoSwitch autoSwitch_{this, App(), [this](int slot) { SwitchToProfile(slot); }};
  TrayIcon tray_{App().Language, this, [this] { OnShowRequest(); }, [this] { OnTrayMenuExit(); }};
};

}  // namespace corvane
