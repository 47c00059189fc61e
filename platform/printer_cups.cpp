// The print spooler, CUPS: its destinations with the printable area of their default media and
// their default resolution, and a PDF sent as one job.
#include <cups/cups.h>

#include <cstdio>

#include "platform/printer_internal.h"

namespace {
const int DEFAULT_DPI = 300;
const double HUNDREDTHS_MM_PER_INCH = 2540.0;
const int A4_WIDTH = 21000; // hundredths of a millimetre
const int A4_LENGTH = 29700;

http_t* Connect(int timeoutMs) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                timeoutMs, nullptr);
    if (http) httpSetTimeout(http, timeoutMs / 1000.0 + 1.0, nullptr, nullptr);
    return http;
}

void ReadResolution(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int* x, int* y) {
    *x = *y = DEFAULT_DPI;
    ipp_attribute_t* a = cupsFindDestDefault(http, dest, info, "printer-resolution");
    if (!a || ippGetValueTag(a) != IPP_TAG_RESOLUTION) return;
    ipp_res_t units;
    int yres = 0, xres = ippGetResolution(a, 0, &yres, &units);
    if (units == IPP_RES_PER_CM) xres = (int)(xres * 2.54 + 0.5), yres = (int)(yres * 2.54 + 0.5);
    if (xres > 0 && yres > 0 && xres <= 9600 && yres <= 9600) *x = xres, *y = yres;
}

PLATPRINTER Describe(http_t* http, cups_dest_t* dest) {
    PLATPRINTER p{};
    p.name = dest->name;
    p.kind = PLATPRINTER_SPOOLER;
    cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
    cups_size_t size{};
    if (!info || !cupsGetDestMediaDefault(http, dest, info, 0, &size) || size.width <= 0 ||
        size.length <= 0) {
        size = {};
        size.width = A4_WIDTH, size.length = A4_LENGTH;
    }
    ReadResolution(http, dest, info, &p.logPixelsX, &p.logPixelsY);
    cupsFreeDestInfo(info);
    const double toPt = 72.0 / HUNDREDTHS_MM_PER_INCH;
    p.pageWidthPt = size.width * toPt;
    p.pageHeightPt = size.length * toPt;
    p.leftPt = size.left * toPt;
    p.topPt = size.top * toPt;
    p.horzRes = (int32_t)((double)(size.width - size.left - size.right) * p.logPixelsX /
                          HUNDREDTHS_MM_PER_INCH);
    p.vertRes = (int32_t)((double)(size.length - size.top - size.bottom) * p.logPixelsY /
                          HUNDREDTHS_MM_PER_INCH);
    return p;
}
} // namespace

std::vector<PLATPRINTER> SpoolerDestinations(int timeoutMs, int* defaultIndex) {
    *defaultIndex = -1;
    std::vector<PLATPRINTER> printers;
    http_t* http = Connect(timeoutMs);
    if (!http) {
        fprintf(stderr, "Printing: no print spooler at %s\n", cupsServer());
        return printers;
    }
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(http, &dests);
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance) continue;
        if (dests[i].is_default) *defaultIndex = (int)printers.size();
        printers.push_back(Describe(http, &dests[i]));
    }
    cupsFreeDests(count, dests);
    httpClose(http);
    return printers;
}

int SpoolerSubmit(const std::string& destination, const std::string& title, const std::string& pdf,
                  int timeoutMs) {
    http_t* http = Connect(timeoutMs);
    if (!http) {
        fprintf(stderr, "Printing: no print spooler at %s\n", cupsServer());
        return 0;
    }
    int job = cupsCreateJob(http, destination.c_str(), title.c_str(), 0, nullptr);
    int ok = job > 0 && cupsStartDocument(http, destination.c_str(), job, title.c_str(),
                                          CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    ok = ok && cupsWriteRequestData(http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    ok = ok && cupsFinishDocument(http, destination.c_str()) == IPP_STATUS_OK;
    if (!ok) {
        fprintf(stderr, "Printing: %s refused the job: %s\n", destination.c_str(),
                cupsLastErrorString());
        if (job > 0) cupsCancelJob2(http, destination.c_str(), job, 0);
    }
    httpClose(http);
    return ok;
}
