/*
 * Builds the lighting popup from a fixed table of eight entries, each pairing an item number with
 * a language text; CTablePopup receives the table together with the popup kind and 189.
 */
#include "widgets/CComboLightingPopup.h"

#include "lang/LanguageEntries.h"

namespace corvane {

namespace {
// Entries 1 to 7 take consecutive texts from kTextLightingFirst, and their first inner value
// equals the item number; the off entry is numbered 10 and has 0 there.
constexpr PopupTableEntry kLightingItems[] = {
    {1, kTextLightingFirst + 0, {1, 0, 0}},
    {2, kTextLightingFirst + 1, {2, 0, 0}},
    {3, kTextLightingFirst + 2, {3, 0, 0}},
    {4, kTextLightingFirst + 3, {4, 0, 0}},
    {5, kTextLightingFirst + 4, {5, 0, 0}},
    {6, kTextLightingFirst + 5, {6, 0, 0}},
    {7, kTextLightingFirst + 6, {7, 0, 0}},
    {10, kTextLightingOff, {0, 0, 0}},
};
}  // namespace

CComboLightingPopup::CComboLightingPopup(GuiState& gui, const Images& images)
    : CTablePopup(gui, kKind, 189, kLightingItems, images) {}

}  // namespace corvane
