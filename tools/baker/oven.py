"""Runs the jobs whose inputs changed, in parallel, and remembers what each one wrote."""

import json
import multiprocessing
import posixpath
from concurrent.futures import ProcessPoolExecutor, as_completed

from .job import BakeError, Output, checksum

LEDGER = ".bake/ledger.json"
LIST = "files.tsv"  # Every file that the game reads, which it checks as it reads them.
OWN = posixpath.dirname(LEDGER) + "/"  # The baker's own files, which the game never reads.

# Workers inherit these by forking: jobs hold closures, which cannot be sent to them.
_jobs = _folder = None


def _work(target):
    """Bakes one job. Returns the record of what it wrote, and its fault if it had one."""
    job, output, error = _jobs[target], Output(_folder), None
    try:
        job.bake(output)
    except (BakeError, OSError) as fault:
        error = f"{job.origin}: {fault}"
    except Exception as fault:  # One odd source must not stop everything else.
        error = f"{job.origin}: {fault!r}"
    record = {"fingerprint": job.fingerprint, "files": output.files, "sums": output.sums,
              "sprites": output.sprites, "clips": output.clips}
    return target, record, error


def _list(sums):
    """A line for each file, and last one for the list itself, by the lines above: a list that was
    cut short or changed then shows itself damaged."""
    lines = "".join(f"{path}\t{size}\t{crc}\n" for path, (size, crc, *_) in sorted(sums.items()))
    size, crc = checksum(lines.encode())
    return f"{lines}{LIST}\t{size}\t{crc}\n"


class Oven:
    def __init__(self, folder, workers):
        self.folder = folder
        self.workers = workers
        self.baked = 0
        self.errors = []
        self.current = {}  # The records of this bake's jobs, by target.
        try:
            self._earlier = json.loads((folder / LEDGER).read_text())
        except (OSError, ValueError):
            self._earlier = {}

    def bake(self, jobs):
        stale = {}
        for target, job in jobs.items():
            record = self._earlier.pop(target, None)
            if record and self._is_fresh(record, job):
                self.current[target] = record
            else:
                self._remove(record["files"] if record else [])
                stale[target] = job
        if not stale:
            self._save()  # Keeps the times of the files that were summed again.
            return
        self._save()  # If the bake is killed, a half-written file must not pass as fresh.
        try:
            self._run(stale)
        finally:
            self._save()

    def finish(self):
        """Removes what no source makes any more, and writes the indexes and the list."""
        unsummed = [record for record in self.current.values() if "sums" not in record]
        for record in unsummed:  # Baked before the list was kept: what it wrote is taken as it is.
            record["sums"] = {path: checksum((self.folder / path).read_bytes())
                              for path in record["files"]}
        if self._earlier or unsummed:
            kept = {path for record in self.current.values() for path in record["files"]}
            for record in self._earlier.values():
                self._remove(set(record["files"]) - kept)
            self._earlier = {}
            self._save()
        listed = {path: sums for record in self.current.values()
                  for path, sums in record["sums"].items() if not path.startswith(OWN)}
        for index in ("sprites", "clips"):
            rows = sorted(row for record in self.current.values() for row in record[index])
            text = "".join(f"{row}\n" for row in rows)
            listed[f"{index}.tsv"] = self._replace(f"{index}.tsv", text)
        self._replace(LIST, _list(listed))

    def _is_fresh(self, record, job):
        return record["fingerprint"] == job.fingerprint and all(
            self._is_whole(path, record.get("sums", {}).get(path)) for path in record["files"])

    def _is_whole(self, path, sums):
        """Whether the file is still there as it was written: of its size, and of its checksum when
        it has changed since. A file changed in place at its size would otherwise be refused by the
        game on every run. Summing all 41 MB of the content would add a tenth of a second, a
        quarter, to a bake with nothing to do, so only a file whose time of change moved is summed:
        that time is set by every write, and no tool can set it back."""
        file = self.folder / path
        try:
            status = file.stat()
        except OSError:
            return False
        if sums is None or status.st_size != sums[0]:
            return sums is None
        if sums[2:] == [status.st_ctime_ns]:
            return True
        try:
            whole = checksum(file.read_bytes()) == sums[:2]
        except OSError:
            return False
        if whole:
            sums[2:] = [status.st_ctime_ns]  # Goes into the ledger: no need to sum it again.
        return whole

    def _run(self, jobs):
        global _jobs, _folder
        _jobs, _folder = jobs, self.folder
        failed = []
        forking = multiprocessing.get_context("fork")
        pool = ProcessPoolExecutor(min(self.workers, len(jobs)), forking)
        try:
            for future in as_completed([pool.submit(_work, target) for target in jobs]):
                target, record, error = future.result()
                if error:
                    self.errors.append(error)
                    failed += record["files"]
                else:
                    self.current[target] = record
                    self.baked += 1
        finally:
            pool.shutdown(cancel_futures=True)
        self._remove(failed)

    def _remove(self, paths):
        for path in paths:
            file = self.folder / path
            file.unlink(missing_ok=True)
            for folder in file.parents:
                if folder == self.folder or not folder.is_dir() or any(folder.iterdir()):
                    break
                folder.rmdir()

    def _save(self):
        self._replace(LEDGER, json.dumps(self._earlier | self.current))

    def _replace(self, path, text):
        """Writes the file unless it holds the text already. Returns its size and checksum."""
        file, data = self.folder / path, text.encode()
        if not file.exists() or file.read_bytes() != data:
            draft = file.with_suffix(".draft")
            draft.write_bytes(data)
            draft.replace(file)
        return checksum(data)
