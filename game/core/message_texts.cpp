/*
 * Holds one constant table that ties each text's name to the struct member it fills and to the
 * placeholder its readers replace, so code can walk the texts in a loop instead of naming each
 * member.
 */
#include "game/core/message_texts.h"

#include <array>

namespace sarvoli {
namespace {

using P = MessageTexts::Placeholder;
using M = MessageTexts;

// std::to_array takes the length from the list, so a new text needs only its row here; a member
// without a row stays invisible to whoever walks Fields(). The member pointers belong to no
// particular object: each is applied to whichever MessageTexts is being read or filled.
constexpr std::array kFields = std::to_array<MessageTexts::Field>({
    {"description", &M::description, P::ReplaceSymbol},
    {"bowlSet", &M::bowlSet, P::None},
    {"bowlAmount", &M::bowlAmount, P::LetterN},
    {"amountLang", &M::amountLang, P::None},
    {"refillLang", &M::refillLang, P::None},
    {"upgradeWait", &M::upgradeWait, P::None},
    {"ownedLang", &M::ownedLang, P::None},
    {"boughtLang", &M::boughtLang, P::None},
    {"notEnoughMoney", &M::notEnoughMoney, P::None},
    {"tokenConfirmLang", &M::tokenConfirmLang, P::LetterN},
    {"notEnoughToken", &M::notEnoughToken, P::None},
    {"notEnoughLives", &M::notEnoughLives, P::None},
    {"notEnoughBonusToken", &M::notEnoughBonusToken, P::None},
    {"ratedText", &M::ratedText, P::None},
    {"bowlFull", &M::bowlFull, P::None},
    {"confirmLang", &M::confirmLang, P::None},
    {"resetLang", &M::resetLang, P::None},
    {"googleSignInSuccess", &M::googleSignInSuccess, P::None},
    {"googleSignInError", &M::googleSignInError, P::None},
    {"googleNotSignedIn", &M::googleNotSignedIn, P::None},
    {"upgradeLang", &M::upgradeLang, P::None},
    {"upgradingStatus", &M::upgradingStatus, P::None},
    {"upgradeBowlDone", &M::upgradeBowlDone, P::None},
    {"upgradeDone", &M::upgradeDone, P::ReplaceSymbol},
    {"upgradeAmountDone", &M::upgradeAmountDone, P::ReplaceSymbol},
    {"upgradeRefillDone", &M::upgradeRefillDone, P::ReplaceSymbol},
    {"saveCorrupted", &M::saveCorrupted, P::None},
    {"saveFailed", &M::saveFailed, P::None},
    {"settingsCorrupted", &M::settingsCorrupted, P::None},
    {"progressUnreadable", &M::progressUnreadable, P::None},
    {"progressUnwritable", &M::progressUnwritable, P::None},
    {"alreadyRunning", &M::alreadyRunning, P::None},
});

}  // namespace

// The view points at a table with static storage, so it stays valid for the whole run.
std::span<const MessageTexts::Field> MessageTexts::Fields() {
    return kFields;
}

}  // namespace sarvoli
