#pragma once

#include <span>
#include <string_view>

#include "game/core/localized_text.h"

namespace sarvoli {

// The localised messages every screen picks by the language index: `session.texts.Get()->bowlFull[lang]`.
// The texts come from assets/texts.json.
struct MessageTexts {
    // What a reader replaces in a text.
    enum class Placeholder {
        None,
        ReplaceSymbol,  // "{N}": a name or a number
        LetterN,        // "N": a number
    };

    struct Field {
        std::string_view name;
        LocalizedText MessageTexts::*text;
        Placeholder placeholder;
    };

    LocalizedText description;  // unlock description of an item not yet owned; {N} = item name
    LocalizedText bowlSet;      // description of the bowl-set panel
    LocalizedText bowlAmount;   // current number of bowls; N = number of bowls
    LocalizedText amountLang;   // label of the stock amount line
    LocalizedText refillLang;   // label of the refill time line
    LocalizedText upgradeWait;  // heading of a running wait, followed by the remaining time
    LocalizedText ownedLang;
    LocalizedText boughtLang;
    LocalizedText notEnoughMoney;
    LocalizedText tokenConfirmLang;  // question before finishing a wait with gems; N = gem cost
    LocalizedText notEnoughToken;
    LocalizedText notEnoughLives;
    LocalizedText notEnoughBonusToken;
    LocalizedText ratedText;    // the player has already rated the game
    LocalizedText bowlFull;     // lives (clean bowls) refilled
    LocalizedText confirmLang;  // purchase question, followed by the item name and "?"
    LocalizedText resetLang;    // question before deleting the save
    LocalizedText googleSignInSuccess;
    LocalizedText googleSignInError;
    LocalizedText googleNotSignedIn;  // cloud load asked while not signed in
    LocalizedText upgradeLang;        // upgrade question, followed by the item name and "?"
    LocalizedText upgradingStatus;
    LocalizedText upgradeBowlDone;    // a bowl-set upgrade completed
    LocalizedText upgradeDone;        // a first purchase completed; {N} = item name
    LocalizedText upgradeAmountDone;  // an amount upgrade completed; {N} = item name
    LocalizedText upgradeRefillDone;  // a refill upgrade completed; {N} = item name
    // Beyond the game's original message table: the save file could not be read and the game started
    // afresh (the unreadable file is kept beside the save).
    LocalizedText saveCorrupted;
    // A save could not be written (a full disk, a read-only folder); the game keeps trying at every save.
    LocalizedText saveFailed;
    // The stored settings could not be read and start from their defaults (the file is kept aside).
    LocalizedText settingsCorrupted;
    // The data folder (or the save in it) cannot be read: this run starts afresh and saves nothing.
    LocalizedText progressUnreadable;
    // The data folder cannot be written: this run plays on the progress it read and saves nothing.
    LocalizedText progressUnwritable;
    // Another copy of the game holds the data folder; this one ends without starting.
    LocalizedText alreadyRunning;

    // Every field above, in order, with its name in texts.json and the placeholder its readers replace.
    static std::span<const Field> Fields();
};

}  // namespace sarvoli
