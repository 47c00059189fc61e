// The print offer of a won game's record, in the winner's screen and in the records.
#pragma once
#include <cstdint>

#include "game/result_file.h"

// Asks the character's question whether to print (the seat answers; SEAT_COUNT or more any
// controller); on yes prints the record, and then, as long as the page went to a printer, the
// answer to "enough copies?" is no and the one to "another?" yes, prints it again.
void OfferResultPrint(const RESULTRECORD& record, uint32_t character, uint32_t seat);
