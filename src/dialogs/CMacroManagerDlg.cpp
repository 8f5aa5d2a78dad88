// The macro manager's window: controls in their places, painting, the message map, the
// keys it swallows, and the end that always writes the library.
#include "dialogs/CMacroManagerDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>

#include "base/UnicodeTextFile.h"
#include "dialogs/CAttentionDlg.h"
#include "dialogs/CFirmwareResetDlg.h"
#include "lang/LanguageEntries.h"
#include "macros/MacroLibraryFile.h"
#include "platform/KeyboardHookKeys.h"
#include "session/AppContext.h"
#include "skin/CCheckButton.h"
#include "skin/CComboButton.h"
#include "skin/CImageButton.h"
#include "skin/CRadioButton.h"
#include "skin/CStaticText.h"
#include "skin/CVScrollBar.h"
#include "skin/CWndPopup.h"
#include "skin/DigitKeys.h"
#include "skin/DrawTextW.h"
#include "skin/GuiState.h"
#include "skin/SkinFiles.h"
#include "skin/SkinFonts.h"
#include "skin/SkinScaling.h"
#include "widgets/CEditShowList.h"
#include "widgets/CImageShowList.h"

namespace corvane {

namespace {
constexpr COLORREF kPanelFrame = 0x00949494;
// The number fields draw light grey on near-black, applied through AddNumberEdit's style sheet.
constexpr COLORREF kEditText = 0x00B4B4B4;
constexpr COLORREF kEditBackground = 0x00141414;
}  // namespace

CMacroManagerDlg::CMacroManagerDlg(AppContext& app, GuiState& gui, QWidget* parent)
    : CSecondaryDlg(gui, parent, kDesignWidth, kDesignHeight, u"skins\\Frame_Macro_Manager.bmp"), app_(app) {}

// The hook is stopped here as well as in done, so it does not outlive the window either way.
CMacroManagerDlg::~CMacroManagerDlg() { hook_.StopHook(); }

// The current macro is cleared and every folder collapsed before the snapshot. openedLibrary_ is
// therefore the folded text that Cancel compares against and restores.
bool CMacroManagerDlg::OnInitDialog() {
  CSecondaryDlg::OnInitDialog();
  MacroLibrary& lib = app_.Macros;
  lib.CurrentMacroLocation = MacroLocation::None();
  lib.CollapseAllFolders();
  openedLibrary_ = MacroLibraryText(lib, MacroLocation::None());
  tree_->SetTopRow(0);
  SelectionChanged();
  return true;
}

// r is used as given, without Design, so callers pass an already scaled rectangle. The font is the
// edit font with its family forced to Tahoma.
QLineEdit* CMacroManagerDlg::AddNumberEdit(unsigned id, const CRect& r, const QString& text) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  edit->setGeometry(r.ToQRect());
  QFont font = MakeEditFont(Gui());
  font.setFamily(QStringLiteral("Tahoma"));
  edit->setFont(font);
  edit->setAlignment(Qt::AlignCenter);
  edit->setFrame(false);
  edit->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; border: none; }")
                          .arg(ColorOf(kEditText).name(), ColorOf(kEditBackground).name()));
  edit->setText(text);
  InstallKeyFilter(edit);
  return edit;
}

void CMacroManagerDlg::InitUI(const CRect&) {
  const LanguageTable& lang = Gui().Language;
  const auto text = [&](unsigned id, int left, int top, int right, int bottom, int entry) {
    AddText(id, left, top, right, bottom, lang.Text(entry), kTextGrey, DT_LEFT);
  };
  text(2025, 24, 35, 124, 52, kTextMacroTree);
  text(2026, 189, 35, 289, 52, kTextMacroSteps);
  // Several labels reuse one id (2027 here, 2026 for the steps and insert labels); none of them is
  // looked up by id in this file.
  text(2027, 390, 84, 590, 102, kTextRecordDelays);
  text(2027, 390, 113, 590, 131, kTextFixedDelay);
  text(2028, 390, 142, 590, 159, kTextLoopWhileHeld);
  text(2029, 390, 170, 590, 187, kTextLoopToggle);
  text(2030, 390, 198, 590, 215, kTextLoopCount);

  AddCloseButton(505, 3, 520, 18);

  auto record = std::make_unique<CCheckButton>(this, kIdRecord, Design(370, 53, 460, 71), lang.Text(kTextRecord),
                                               DT_CENTER);
  record->LoadNormalImage(u"skins\\macro_record_nr.png");
  record->LoadHoverImage(u"skins\\macro_record_nr.png");
  record->LoadCheckedImage(u"skins\\macro_record_dn.png");
  record->SetCaptions(lang.Text(kTextRecord), lang.Text(kTextStopRecording));
  record_ = AddControl(0, std::move(record));

  auto check = [&](unsigned id, CRect r, bool checked) {
    auto c = std::make_unique<CCheckButton>(this, id, r, u"", DT_LEFT);
    c->LoadNormalImage(u"skins\\check_nr.png");
    c->LoadHoverImage(u"skins\\check_ov.png");
    c->LoadCheckedImage(u"skins\\check_dn.png");
    c->SetChecked(checked);
    return AddControl(0, std::move(c));
  };
  // The two delay checks start opposite, and OnMessage keeps them so.
  realDelays_ = check(kIdRealDelays, Design(370, 86, 381, 97), true);
  fixedDelayCheck_ = check(kIdFixedDelay, Design(370, 115, 381, 126), false);

  const struct {
    unsigned id;
    int top;
  } radios[] = {{kIdModeHeld, 142}, {kIdModeToggle, 170}, {kIdModeCount, 198}};
  for (const auto& r : radios) {
    // Each radio gets the bit ModeRadioBit returns for its id; the three sit 28 design pixels
    // apart.
    auto radio = std::make_unique<CRadioButton>(this, r.id, Design(368, r.top, 383, r.top + 15), u"", ModeRadioBit(r.id));
    radio->LoadNormalImage(u"skins\\radio_nr.png");
    radio->LoadHoverImage(u"skins\\radio_ov.png");
    radio->LoadSelectedImage(u"skins\\radio_dn.png");
    AddControl(0, std::move(radio));
  }

  const struct {
    unsigned id;
    int left, right, entry;
  } buttons[] = {{kIdNewMacro, 24, 89, kTextNew},     {kIdDeleteNode, 104, 169, kTextDelete},
                 {kIdEditStep, 189, 254, kTextEdit},  {kIdDeleteStep, 269, 334, kTextDelete},
                 {kIdOk, 367, 432, kTextMacroOk},     {kIdCancel, 444, 509, kTextMacroCancel}};
  // All six buttons share the bottom row, from 333 to 356.
  for (const auto& b : buttons) AddTextButton(b.id, b.left, 333, b.right, 356, b.entry);

  auto tree = std::make_unique<CEditShowList>(this, app_.Macros, kIdTree, Design(25, 54, 168, 323), u"");
  tree->LoadFolderOpenImage(u"skins\\foldr_open.png");
  tree->LoadFolderClosedImage(u"skins\\foldr_close.png");
  tree_ = AddControl(0, std::move(tree));
  auto steps = std::make_unique<CImageShowList>(this, kIdSteps, Design(190, 54, 333, 323), u"");
  steps->LoadDelayImage(u"skins\\macro_time.png");
  steps->LoadKeyUpImage(u"skins\\macro_up.png");
  steps->LoadKeyDownImage(u"skins\\macro_down.png");
  steps_ = AddControl(0, std::move(steps));
  treeScroll_ = AddControl(0, std::make_unique<CVScrollBar>(this, kIdTreeScroll, Design(169, 53, 187, 324), u""));
  stepScroll_ = AddControl(0, std::make_unique<CVScrollBar>(this, kIdStepScroll, Design(334, 53, 352, 324), u""));

  // The Chinese captions are shorter, so the field sits further left.
  const bool chinese = lang.Text(kTextLanguageName) == u"中文";
  delayEdit_ = AddNumberEdit(kIdDelayEdit, chinese ? Design(470, 110, 510, 130) : Design(485, 110, 525, 130),
                       QString::number(fixedDelay_));
  countRect_ = Design(392, 219, 470, 239);
  countEdit_ = AddNumberEdit(kIdCountEdit, countRect_, QString());
  // textEdited fires only on user edits, not on setText, so filling a field from code does not run
  // these handlers.
  connect(countEdit_, &QLineEdit::textEdited, this, [this] { OnCountEdited(); });
  connect(delayEdit_, &QLineEdit::textEdited, this, [this] { OnDelayEdited(); });

  text(2026, 370, 259, 470, 276, kTextInsertStep);
  auto insert = std::make_unique<CComboButton>(this, kMsgInsertOpen, kIdInsert, Design(370, 279, 487, 293), u"",
                                               DT_LEFT, u"");
  insert->LoadNormalImage(u"skins\\combo3_nr.png");
  insert->LoadHoverImage(u"skins\\combo3_ov.png");
  AddControl(0, std::move(insert));
}

void CMacroManagerDlg::DrawDialog(QPainter& dc, const CRect& client) {
  DrawFrame(dc, client);
  dc.save();
  dc.setPen(ColorOf(kPanelFrame));
  dc.setBrush(Qt::NoBrush);
  // Each panel outline is drawn one pixel narrower and shorter because a one-pixel QPainter
  // outline covers width + 1 pixels. For example, a 145-pixel-wide panel is drawn with width 144.
  for (const CRect& r : {Design(24, 53, 169, 324), Design(189, 53, 334, 324)})
    dc.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
  dc.restore();
  DrawControls(dc, client);
}

LRESULT CMacroManagerDlg::OnMessage(unsigned msg, WPARAM wParam, LPARAM code) {
  switch (msg) {
    case kIdClose:
    // OK and the cross end the dialog without asking; done then saves the library.
    case kIdOk:
      if (code == kNotifyClick) {
        ReleaseControlImages();
        EndDialog(msg == kIdOk ? IDOK : IDCANCEL);
      }
      return 0;
    case kIdCancel:
      // Cancel goes through DiscardChanges, which may ask before undoing changes and can leave the
      // dialog open.
      if (code == kNotifyClick) DiscardChanges();
      return 0;
    case kIdRecord:
      if (code == kNotifyClick) {
        // The check has already toggled on the click, so checked means recording should start.
        if (record_->Checked()) StartRecording();
        else StopRecording();
      }
      return 0;
    case kIdRealDelays:
    case kIdFixedDelay:
      // A pair: the one clicked has toggled itself, the other takes the opposite state.
      if (code == kNotifyClick) {
        CCheckButton* other = msg == kIdRealDelays ? fixedDelayCheck_ : realDelays_;
        CCheckButton* self = msg == kIdRealDelays ? realDelays_ : fixedDelayCheck_;
        other->SetChecked(!self->Checked());
        InvalidateRect(other->GetRect());
      }
      return 0;
    case kIdModeHeld:
    case kIdModeToggle:
    case kIdModeCount:
      if (code == kNotifyClick) OnModeRadio(msg);
      return 0;
    case kIdNewMacro:
      if (code == kNotifyClick) RunTreeAction(kNewMacro);
      return 0;
    case kIdDeleteNode:
      if (code == kNotifyClick) RunTreeAction(kDelete);
      return 0;
    case kIdEditStep:
      if (code == kNotifyClick) EditStep();
      return 0;
    case kIdDeleteStep:
      if (code == kNotifyClick) DeleteStep();
      return 0;
    case kIdTree:
      // A right-button release refreshes the selection first. Only a non-zero wParam, read as a
      // QPoint pointer, opens the menu there.
      if (code == kNotifyPress || code == kNotifyDoubleClick) SelectionChanged();
      if (code == kNotifyRightUp) {
        SelectionChanged();
        if (wParam) OpenTreeMenu(*reinterpret_cast<const QPoint*>(wParam));
      }
      return 0;
    case kIdSteps:
      // A press on the steps list only repaints it.
      if (code == kNotifyPress) InvalidateRect(steps_->GetRect());
      if (code == kNotifyDoubleClick) EditStep();
      return 0;
    case kIdTreeScroll:
    case kIdStepScroll:
      // The first argument is true for the tree's scroll bar and false for the steps'.
      OnScroll(msg == kIdTreeScroll, wParam, code);
      return 0;
    case kMsgInsertOpen:
      if (code == kNotifyClick) OpenInsertPopup();
      return 0;
    case kMsgInsertChoice:
    case kMsgTreeMenuChoice: {
      // The choice runs once the popup has gone, as the window's next job.
      const bool insert = msg == kMsgInsertChoice;
      const auto* choice = reinterpret_cast<const PopupSelection*>(code);
      if (!choice) return 0;
      // The value is copied before ClosePopup, so the queued call captures no pointer into the
      // popup's selection.
      const int value = choice->value[0];
      ClosePopup(insert ? kInsertPopupSlot : kTreeMenuSlot);
      QMetaObject::invokeMethod(
          this, [this, insert, value] { insert ? RunInsert(value) : RunTreeAction(value); }, Qt::QueuedConnection);
      return 0;
    }
    case kMsgInsertDismissed:
      ClosePopup(kInsertPopupSlot);
      return 0;
    case kMsgTreeMenuDismissed:
      ClosePopup(kTreeMenuSlot);
      return 0;
    case kMsgKeyboardHook:
      // Only the low byte of wParam is kept as the key, and hook keys are dropped while not
      // recording.
      if (recording_) OnHookKey(static_cast<std::uint8_t>(wParam & 0xFF), static_cast<std::uint32_t>(code));
      return 0;
    default:
      return 0;
  }
}

bool CMacroManagerDlg::event(QEvent* e) {
  std::uint8_t key = 0;
  std::uint32_t lParam = 0;
  // A hook event is unpacked into a key and lParam and routed through OnMessage, so it meets the
  // same recording check as any other message.
  if (hook_.Take(e, key, lParam)) {
    OnMessage(kMsgKeyboardHook, key, static_cast<LPARAM>(lParam));
    return true;
  }
  return CDlgBase::event(e);
}

bool CMacroManagerDlg::PreTranslateKey(QKeyEvent* e) {
  // Enter and Escape are swallowed everywhere in the manager. OK, the cross and Cancel are the
  // only ways out that this file handles.
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
}

bool CMacroManagerDlg::eventFilter(QObject* watched, QEvent* event) {
  // Only the two number fields take typing, and keys pressed while recording are the
  // macro: a character other than a digit typed into a field is warned about (and then
  // typed all the same).
  if (event->type() == QEvent::KeyPress && (watched == countEdit_ || watched == delayEdit_) && !recording_) {
    if (TypesNonDigit(*static_cast<const QKeyEvent*>(event))) Attention(kTextDigitsOnly);
  }
  return CDlgBase::eventFilter(watched, event);
}

void CMacroManagerDlg::done(int r) {
  // However the window ends (its cross, or the main window closing it because the mouse
  // went away or the program ends), what was changed reaches the library file.
  hook_.StopHook();
  recording_ = false;
  // librarySaved_ makes the save happen at most once, however many times done is reached.
  if (!librarySaved_) {
    librarySaved_ = true;
    app_.Macros.CurrentMacroLocation = MacroLocation::None();
    SaveLibrary();
  }
  CDlgBase::done(r);
}

void CMacroManagerDlg::SaveLibrary() { SaveMacroLibraryFile(app_.DataFolder, app_.Macros); }

namespace {

// A library's text read back with every folder closed: opening a folder to look into it
// is not a change worth asking about.
std::u16string ContentOf(const std::u16string& text) {
  UnicodeTextWriter bytes;
  bytes.Write(text);
  MacroLibrary library;
  MacroLocation selection;
  // The selection read back is discarded; only the library's content takes part in the comparison.
  LoadMacroLibraryBytes(bytes.Bytes(), library, selection);
  library.CollapseAllFolders();
  return MacroLibraryText(library, MacroLocation::None());
}

}  // namespace

void CMacroManagerDlg::DiscardChanges() {
  if (recording_) StopRecording();
  const std::u16string now = MacroLibraryText(app_.Macros, MacroLocation::None());
  // The cheap string comparison runs first, and the parse is done only when the texts differ. If
  // the user only opened a folder, the texts differ but ContentOf matches, so no question is
  // asked. The library is still restored below, which closes the folder again.
  if (now != openedLibrary_ && ContentOf(now) != ContentOf(openedLibrary_)) {
    CFirmwareResetDlg ask(Gui(), this, kTextMacroDiscardChanges);
    // Any answer other than OK leaves the manager open with its changes kept.
    if (ask.DoModal() != IDOK) return;
  }
  if (now != openedLibrary_) {
    UnicodeTextWriter bytes;
    bytes.Write(openedLibrary_);
    MacroLibrary opened;
    MacroLocation selection;
    LoadMacroLibraryBytes(bytes.Bytes(), opened, selection);
    // currentMacro_ is reset to null because the whole library object is replaced on the next
    // line.
    currentMacro_ = nullptr;
    app_.Macros = std::move(opened);
  }
  ReleaseControlImages();
  EndDialog(IDCANCEL);
}

void CMacroManagerDlg::Attention(int entry) {
  // Unlike the fire-key warning, this box has an empty title.
  CAttentionDlg box(Gui(), u"", Gui().Language.Text(entry), this);
  box.DoModal();
}

}  // namespace corvane
