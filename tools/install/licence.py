#!/usr/bin/python3
"""Checks the licence of an installed tree: the copyright file is in Debian's machine-readable format and gives the
text of each licence that it names, the AppStream record gives the program the same licence, and every library that
the program links is in the copyright file's list of them and their licences, so that a new one is looked at before
it ships.
  tools/install/licence.py PREFIX
Python-debian reads the copyright file, so this runs with the system's python3."""
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from debian.copyright import Copyright, Error

# The Debian short name of each licence that the AppStream record may give, by its SPDX name.
DEBIAN_NAMES = {"GPL-3.0-or-later": "GPL-3+"}


def fail(message):
    sys.exit(f"licence check: {message}")


def linked_libraries(program):
    """The libraries that the program names itself, without their versions: libSDL2-2.0.so.0 is libSDL2-2.0."""
    dump = subprocess.run(["objdump", "-p", program], check=True, capture_output=True, text=True).stdout
    return [line.split()[1].split(".so")[0] for line in dump.splitlines() if line.split()[:1] == ["NEEDED"]]


def main(prefix):
    copyright_path = prefix / "share/doc/spades/copyright"
    if not copyright_path.is_file():
        fail(f"{copyright_path} is missing")
    with copyright_path.open(encoding="utf-8") as file:
        try:
            record = Copyright(file, strict=True)
        except Error as error:
            fail(f"{copyright_path} is not in the machine-readable format: {error}")

    texts = {paragraph.license.synopsis for paragraph in record.all_license_paragraphs()}
    for paragraph in record.all_files_paragraphs():
        if not paragraph.license.text and paragraph.license.synopsis not in texts:
            files = " ".join(paragraph.files)
            fail(f"{copyright_path} names {paragraph.license.synopsis} for {files} without its text")

    metainfo = next((prefix / "share/metainfo").glob("*.metainfo.xml"))
    spdx = ElementTree.parse(metainfo).findtext("project_license")
    program = record.find_files_paragraph("bin/spades")
    if spdx is None:
        fail(f"{metainfo.name} names no project licence")
    if program is None or DEBIAN_NAMES.get(spdx) != program.license.synopsis:
        fail(f"{metainfo.name} gives the program the licence {spdx}, and the copyright file gives it "
             f"{program.license.synopsis if program else 'none'}")

    notes = f"{record.header.comment}".replace(",", " ").replace(":", " ").split()
    unnamed = [library for library in linked_libraries(prefix / "bin/spades") if library not in notes]
    if unnamed:
        fail(f"the program links {', '.join(unnamed)}, which the list in {copyright_path} leaves out")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
