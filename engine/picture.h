// Pictures: 8-bit images held in a surface with a copy of their pixels in memory, drawn into
// one another by rectangle with colour 255 as the key, locked for the software routines, and
// refilled from their copy when their surface is lost.
//
// A picture made while no screen exists has no surface; its pixels live in its backup, and
// locking and drawing work on that copy.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;
struct PLATSURFACE;

enum : uint32_t {
    PIC_ID_KEEP_RLE_IN_MEMORY = 0x80000000u, // picture id bit: keep run-length images in memory
};

PICTURE* NewPictureRecord();
PICTURE* CreatePicture(int width, int height, uint8_t colour);
PICTURE* CreatePictureLike(const PICTURE* picture, uint8_t colour);
// A picture from an image-bank entry block (MemAlloc'd, `size` bytes), which it takes over:
// it becomes the backup, or is freed. Null (and the block freed) for a damaged entry.
PICTURE* PictureFromEntry(uint8_t* block, uint32_t size, int keepRleInMemory);
PICTURE* LoadPackPicture(RESPACK* bank, uint32_t id);
void FreePicture(PICTURE* picture);
void FreePictureData(PICTURE* picture);
void PictureRect(const PICTURE* picture, BLITRECT* out);
int BlitPicture(PICTURE* source, PICTURE* dest, const BLITRECT* rect);
// The whole source with its top left corner at (x, y) of dest (its hot spot is not used); 0
// for a missing picture or one wholly outside.
int BlitPictureAt(PICTURE* source, PICTURE* dest, int32_t x, int32_t y);
int CopyPicture(PICTURE* dest, PICTURE* source);
void BlitOutline(PICTURE* source, PICTURE* dest, BLITRECT* rect, int count);
void FillPicture(PICTURE* picture, uint8_t colour);
void ClearPicture(PICTURE* picture);
void FillSurface(PLATSURFACE* surface, uint32_t colour);
PICTURE* LockPicture(PICTURE* picture);
void UnlockPicture(PICTURE* picture);
void UpdatePictureBackup(PICTURE* picture);
void RestorePictureFromBackup(PICTURE* picture);
PICTURE* NewMemoryPicture(const PICTURE* picture);
PICTURE* PictureBackupView(const PICTURE* picture);
void CheckerShadePicture(PICTURE* picture);
void TrimRectToContent(const PICTURE* locked, BLITRECT* rect, uint8_t background);
void DrawPictureFrame(PICTURE* picture, const int16_t* corners, uint8_t colour, int mode);
