#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts a compiled Qt translation (.qm) down to the messages of some contexts.

usage: cut_translation.py IN.qm OUT.qm CONTEXT...

The program shows only a few of Qt's own texts; the rest of Qt's translation would cost memory
at every start. The messages of the named contexts are kept byte for byte with their entries of
the lookup table, whose hashes do not depend on where a message lies, so the kept entries stay
sorted as QTranslator needs them. The language and the plural rules are kept; the optional index
of contexts is left out. Fails where a context has no message, as when Qt renames one.
"""
import sys

MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
HASHES, MESSAGES, CONTEXTS = 0x42, 0x69, 0x2F
END, TRANSLATION, OBSOLETE, SOURCE, CONTEXT, COMMENT = 1, 3, 5, 6, 7, 8


def number(data, at):
    return int.from_bytes(data[at:at + 4], "big")


def blocks(data):
    at = len(MAGIC)
    while at < len(data):
        tag, length = data[at], number(data, at + 1)
        yield tag, data[at + 5:at + 5 + length]
        at += 5 + length


# The messages as (offset, context or None, bytes), in the order they lie.
def messages(block):
    at = 0
    while at < len(block):
        start, context = at, None
        while True:
            tag = block[at]
            at += 1
            if tag == END:
                break
            if tag == OBSOLETE:
                at += 4
                continue
            if tag not in (TRANSLATION, SOURCE, CONTEXT, COMMENT):
                sys.exit(f"unknown field {tag} in the message at {start}")
            length = number(block, at)
            at += 4
            if length == 0xFFFFFFFF:
                length = 0
            if tag == CONTEXT:
                context = block[at:at + length].decode()
            at += length
        yield start, context, block[start:at]


def main(source, target, *contexts):
    data = open(source, "rb").read()
    if not data.startswith(MAGIC):
        sys.exit(f"{source} is no compiled Qt translation")
    parts = dict(blocks(data))
    wanted = set(contexts)
    new_offset, kept, seen = {}, bytearray(), set()
    # A message without a context answers every context: it stays.
    for offset, context, message in messages(parts[MESSAGES]):
        if context is None or context in wanted:
            new_offset[offset] = len(kept)
            kept += message
            seen.add(context)
    if wanted - seen:
        sys.exit(f"no messages of {', '.join(sorted(wanted - seen))} in {source}")
    old_hashes = parts[HASHES]
    hashes = bytearray()
    for at in range(0, len(old_hashes), 8):
        offset = number(old_hashes, at + 4)
        if offset in new_offset:
            hashes += old_hashes[at:at + 4] + new_offset[offset].to_bytes(4, "big")
    parts[HASHES], parts[MESSAGES] = bytes(hashes), bytes(kept)
    parts.pop(CONTEXTS, None)
    with open(target, "wb") as out:
        out.write(MAGIC)
        for tag, block in parts.items():
            out.write(bytes([tag]) + len(block).to_bytes(4, "big") + block)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
