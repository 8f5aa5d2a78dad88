#include "app/MouseSide.h"

#include <mutex>
#include <span>

#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>

#include "platform/XdgLauncher.h"
#include "session/ApplyToDevice.h"
#include "simwindow/SimulatedMouseWindow.h"

namespace corvane {

namespace {

// The window's thread waits no longer for corvanectl to let go of the data folder.
constexpr std::chrono::milliseconds kUploadMarkerLockWait{2000};

// Another thread's call posted to the window's thread. The posted call is made under this
// lock, and takes it before it looks at what it carries: its memory changes threads through
// a lock of ours, not only through Qt's event queue, whose locks ThreadSanitizer cannot see
// (Qt comes uninstrumented).
std::mutex& PostLock() {
  static std::mutex lock;
  return lock;
}

void PostToWindow(const QPointer<QObject>& alive, std::function<void()> task) {
  std::lock_guard<std::mutex> g(PostLock());
  QMetaObject::invokeMethod(
      alive.data(),
      [alive, task = std::move(task)] {
        { std::lock_guard<std::mutex> seen(PostLock()); }
        if (alive) task();
      },
      Qt::QueuedConnection);
}

}  // namespace

MouseSide::MouseSide(QObject* context, std::function<void()> reportsWaiting,
                     std::function<void(HotplugEvent)> deviceChanged)
    : context_(context), reportsWaiting_(std::move(reportsWaiting)), deviceChanged_(std::move(deviceChanged)) {}

MouseSide::~MouseSide() {
  Stop();
  Close();
}

bool MouseSide::Open(DeviceSessionOptions options, AppContext& app, DeviceUploadState& upload, std::string& error) {
  session_ = DeviceSession::Open(std::move(options), app.Config, error);
  if (!session_) return false;
  readers_ = std::make_unique<StatusReaders>(session_->Backend(), queue_);
  launcher_ = std::make_unique<cli::XdgLauncher>();
  decoder_ = std::make_unique<StatusDecoder>(app, session_->Link(), upload, launcher_.get());
  // The readers only queue raw reports; decoding happens on the window's thread.
  // The readers' thread only posts.
  QPointer<QObject> alive(context_);
  queue_.SetWakeUp([this, alive] { PostToWindow(alive, [this] { reportsWaiting_(); }); });
  StartHotplugWatch();
  RebuildDeviceShadow(app, upload);
  // An earlier upload the mouse did not fully take may have left it holding any part of
  // it: everything is sent once the mouse is reachable (the first scan starts that upload).
  uploadMarker_.emplace(app.DataFolder, kUploadMarkerLockWait);
  uploadMarker_->ResendAllIfMarked(upload);
  return true;
}

void MouseSide::StartHotplugWatch() {
  HidBackend& backend = session_->Backend();
  if (!backend.StartHotplugWatch()) return;
  const auto poll = [this] { PollHotplug(); };
  if (SimBackend* sim = session_->Sim()) {
    QPointer<QObject> alive(context_);
    sim->SetHotplugNotifier([this, alive] { PostToWindow(alive, [this] { PollHotplug(); }); });
    return;
  }
  const int fd = backend.WatchDescriptor();
  if (fd < 0) return;
  hotplugNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, context_);
  QObject::connect(hotplugNotifier_, &QSocketNotifier::activated, context_, poll);
}

void MouseSide::PollHotplug() {
  HotplugEvent event{};
  std::string path;
  // A change can end the program (the last device gone): look again before each poll.
  while (session_ && !stopped_ && session_->Backend().PollHotplug(0, event, path)) deviceChanged_(event);
}

void MouseSide::StartReaders(const ScanOutcome& scan) {
  if (readers_) readers_->StartAll(session_->Link(), scan);
}

std::vector<StatusEvents> MouseSide::TakeStatusEvents() {
  std::vector<StatusEvents> events;
  if (!session_) return events;
  for (const RawStatusReport& r : queue_.TakeAll()) {
    if (r.Ended) {
      readers_->OnEnded(session_->Link(), r);
      continue;
    }
    events.push_back(decoder_->Decode(r.Role, std::span(r.Bytes).first(r.Length), r.ReadAt));
  }
  return events;
}

ApplyResult MouseSide::Upload(AppContext& app, DeviceUploadState& upload) {
  const DeviceDirtyFlags before = upload.Dirty;
  ApplyResult result = ApplyToDevice(app, Link(), upload);
  decoder_->UploadEnded(before, upload.Dirty, StatusDecoder::Clock::now());
  // Should the folder refuse the marker, the window's own flags still hold what is unsent,
  // and the next upload that ends tries the marker again.
  if (result.Outcome != UploadOutcome::NotActivated && uploadMarker_) uploadMarker_->Record(result.Complete());
  return result;
}

void MouseSide::OpenSimulatedMouseWindow() {
  if (session_ && !simWindow_) simWindow_ = ShowSimulatedMouseWindow(*session_);
}

void MouseSide::Stop() {
  stopped_ = true;
  if (hotplugNotifier_) hotplugNotifier_->setEnabled(false);
  if (session_ && session_->Sim()) session_->Sim()->SetHotplugNotifier(nullptr);
  // Readers first: nothing may queue into the window while it goes.
  queue_.SetWakeUp(nullptr);
  if (readers_) readers_->Stop();
  TakeStatusEvents();
}

void MouseSide::Close() {
  decoder_.reset();
  readers_.reset();
  simWindow_.reset();
  session_.reset();
}

}  // namespace corvane
