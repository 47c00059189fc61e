// The print offer of a won game's record: the question, the page, and the copies after it.
#include "game/print_offer.h"

#include "game/ask_yes_no.h"
#include "game/print_result.h"
#include "game/result_looks.h"

void OfferResultPrint(const RESULTRECORD& record, uint32_t character, uint32_t seat) {
    if (!AskYesNo(RESULT_TEXT_PRINT, character, seat)) return;
    // "Enough copies?" follows only a page that went to a printer: after a page kept as a file
    // (no printer, or a spooler that refused it) or one not printed there is no copy to count.
    while (PrintResult(record) && !AskYesNo(RESULT_TEXT_ENOUGH, character, seat) &&
           AskYesNo(RESULT_TEXT_ANOTHER, character, seat)) {
    }
}
