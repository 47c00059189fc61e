// The print offer of a won game's record: the question, the page, and the copies after it.
#include "game/print_offer.h"

#include "game/ask_yes_no.h"
#include "game/print_result.h"
#include "game/result_looks.h"

void OfferResultPrint(const RESULTRECORD& record, uint32_t character, uint32_t seat) {
    if (!AskYesNo(RESULT_TEXT_PRINT, character, seat)) return;
    PrintResult(record);
    while (!AskYesNo(RESULT_TEXT_ENOUGH, character, seat) &&
           AskYesNo(RESULT_TEXT_ANOTHER, character, seat))
        PrintResult(record);
}
