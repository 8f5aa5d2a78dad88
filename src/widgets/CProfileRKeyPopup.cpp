/*
 * Builds the profile popup from a fixed four-row table that the constructor hands to CTablePopup
 * together with kKind and 162.
 */
#include "widgets/CProfileRKeyPopup.h"

#include "lang/LanguageEntries.h"

namespace corvane {

namespace {
// Rows 1 to 4 take consecutive texts from kTextProfileMenuFirst, so their order must match the
// language entries.
constexpr PopupTableEntry kProfileRKeyItems[] = {
    {1, kTextProfileMenuFirst + 0, {0, 0, 0}},
    {2, kTextProfileMenuFirst + 1, {1, 0, 0}},
    {3, kTextProfileMenuFirst + 2, {2, 0, 0}},
    {4, kTextProfileMenuFirst + 3, {3, 0, 0}},
};
}  // namespace

CProfileRKeyPopup::CProfileRKeyPopup(GuiState& gui, const Images& images)
    : CTablePopup(gui, kKind, 162, kProfileRKeyItems, images) {}

}  // namespace corvane
