/* The text list's flat functions from a plain C host that compiles against OrvelleKernelCtrls.h
 * alone: each of the 71 names is the plug-in's export (dlsym), and a list and its cells are driven
 * through them: out-string records, cell pointers that outlive a large append, and null cells and
 * foreign group pointers that do nothing. Exits 0 when every check holds. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "FlatHost.h"
#include "KernelFlatFunctions.inc"
#include "OrvelleKernelCtrls.h"

typedef void (*AnyFunction)(void);

struct FlatFunction {
    const char* name;
    AnyFunction address;
};

#define FLAT(name) {#name, (AnyFunction)name}

/* The text list section of the header (KernelFlatFunctions.inc). */
#define FLAT_ENTRY(name) FLAT(name),
static const struct FlatFunction kTextListFunctions[] = {ORV_KC_FLAT_FUNCTIONS_TextList(FLAT_ENTRY)};

enum { kCount = sizeof kTextListFunctions / sizeof kTextListFunctions[0] };

static int g_failures = 0;

static void Check(int holds, const char* what) {
    if (holds) return;
    ++g_failures;
    fprintf(stderr, "FAILED: %s\n", what);
}

static AnyFunction Find(void* plugIn, const char* name) {
    AnyFunction function;
    void* address = dlsym(plugIn, name);
    memcpy(&function, &address, sizeof function);
    return function;
}

static ORVStrRecord Text(const char* text) {
    ORVStrRecord record;
    record.text = text;
    record.length = (uint32_t)strlen(text);
    return record;
}

static void DriveTextList(void) {
    ORVEngineHandle* handle = FlatHostAddControl("ORVTextList");
    Check(handle != NULL, "the host makes a text list");
    if (!handle) return;
    CORVTextList* list = TextList_New(handle);
    ORVStrRecord a = Text("a"), b = Text("b"), none = Text(""), x = Text("x"), y = Text("y");
    TextList_InsertColumn(list, &a, 100);
    TextList_InsertColumn(list, &b, 80);
    Check(TextList_GetColumnCount(list) == 2, "two columns");
    Check(TextList_GetCell(list, 0, 0) == NULL, "no cell without a row");

    tagRow* row = TextList_AppendRow(list);
    CCellData* cell = TextList_GetCell(list, 0, 0);
    Check(row != NULL && cell != NULL, "the first row and its first cell");
    TextListCell_SetText(cell, &x, &none);

    /* An empty text comes back as length 0 and a single NUL. */
    ORVOutStrRecord out = {NULL, 77};
    TextListCell_GetText(TextList_GetCell(list, 0, 1), &out);
    Check(out.text != NULL && out.length == 0 && out.text[0] == '\0', "an empty text is a single NUL");

    /* The pointers taken before a large append still name their row and cell. */
    TextList_AppendRows(list, 100000);
    Check(TextList_GetRowCount(list) == 100001, "100001 rows");
    TextListCell_GetText(cell, &out);
    Check(out.text != NULL && strcmp(out.text, "x") == 0 && out.length == 1, "the early cell keeps its text");
    TextListCell_SetText(cell, &y, &none);
    TextListCell_SetGraphicPercent(cell, &y);
    TextListCell_GetGraphicPercent(TextList_GetCell(list, 0, 0), &out);
    Check(strcmp(out.text, "y") == 0, "the early cell takes a percent");
    Check(TextList_GetCell(list, 0, 0) == cell, "the cell keeps its address");
    TextList_SwapRow(list, 0, 5);
    Check(TextList_GetCell(list, 5, 0) == cell, "a swapped row keeps its cells' addresses");

    /* Null cells do nothing; their getters write the empty text. */
    Check(TextList_GetCell(list, 0, 2) == NULL && TextList_GetCell(list, 200000, 0) == NULL,
          "cells out of range are null");
    TextListCell_SetText(NULL, &x, &x);
    TextListCell_SetBgColor(NULL, &x);
    TextListCell_SetBgImg(NULL, &x);
    TextListCell_SetFontSize(NULL, 3);
    TextListCell_SetGraphicPercent(NULL, &x);
    TextListCell_SetTextAlignType(NULL, 1, 1);
    TextListCell_GetText(NULL, &out);
    Check(out.length == 0 && out.text[0] == '\0', "a null cell reads as the empty text");
    TextListCell_GetGraphicPercent(NULL, &out);
    Check(out.length == 0 && out.text[0] == '\0', "a null cell reads as the empty percent");

    /* Group pointers: only this list's live groups are acted on. */
    ORVEngineHandle* group = TextList_InsertGroup(list, &a, 50);
    Check(group != NULL, "a group area");
    int local = 0;
    TextList_InsertGroupColumn(list, (ORVEngineHandle*)&local, &a, 40);
    TextList_InsertGroupColumn(list, handle, &a, 40);
    Check(TextList_GetColumnCount(list) == 2, "foreign pointers add no column");
    TextList_SetGroupVisible(list, (ORVEngineHandle*)&local, 0);
    TextList_InsertGroupColumn(list, group, &a, 40);
    Check(TextList_GetColumnCount(list) == 3, "the group's own pointer adds a column");
    TextList_RemoveAllItems(list); /* forgets the groups */
    TextList_InsertGroupColumn(list, group, &a, 40);
    Check(TextList_GetColumnCount(list) == 3, "a forgotten group's pointer adds nothing");
    Check(TextList_GetRowCount(list) == 0, "no rows after RemoveAllItems");

    FlatHostFree(out.text);
    TextList_Delete(list);
    TextList_Delete(NULL);
}

int main(void) {
    void* plugIn = dlopen(ORV_KERNEL_PLUGIN, RTLD_NOW);
    if (!plugIn) {
        fprintf(stderr, "FAILED: dlopen %s: %s\n", ORV_KERNEL_PLUGIN, dlerror());
        return 1;
    }
    Check(kCount == 71, "71 text list functions");
    for (int i = 0; i < kCount; ++i) {
        const int same = Find(plugIn, kTextListFunctions[i].name) == kTextListFunctions[i].address;
        if (!same) fprintf(stderr, "not exported: %s\n", kTextListFunctions[i].name);
        Check(same, "the declared function is the plug-in's export of that name");
    }
    if (!FlatHostOpen(ORV_KERNEL_PLUGIN)) {
        fprintf(stderr, "FAILED: the engine cannot load %s\n", ORV_KERNEL_PLUGIN);
        return 1;
    }
    DriveTextList();
    FlatHostClose();
    dlclose(plugIn);
    if (g_failures) fprintf(stderr, "%d check(s) failed\n", g_failures);
    else printf("%d text list functions exported and driven\n", kCount);
    return g_failures ? 1 : 0;
}
