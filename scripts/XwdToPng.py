#!/usr/bin/env python3
# Turns an X window dump (xwd -root -silent > FILE) into a PNG, so that the real
# window under Xvfb can be looked at and compared with headless screenshots.
# Usage: XwdToPng.py IN.xwd OUT.png
import struct, sys, zlib
d = open(sys.argv[1], 'rb').read()
h = struct.unpack('>25I', d[:100])
header_size, w, hgt, bpp, bpl, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
off = header_size + ncolors * 12
rows = []
for y in range(hgt):
    step = bpp // 8
    line = d[off + y * bpl: off + y * bpl + w * step]
    out = bytearray()
    for x in range(w):
        b, g, r = line[step*x:step*x+3]
        out += bytes((r, g, b))
    rows.append(b'\0' + bytes(out))
def chunk(t, c): return struct.pack('>I', len(c)) + t + c + struct.pack('>I', zlib.crc32(t + c) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, hgt, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
