# The layout rule of the form tables, the one part of the tree that
# clang-format leaves alone (between "// clang-format off" and
# "// clang-format on"):
#   - no line of such a region passes the column limit;
#   - in an `.objects = {...}` list there, each object starts a row of its own
#     (its chained calls may continue on the rows below it).
#
# awk -v mode=check -f form_tables.awk FILE...
#     prints FILE:LINE: and what breaks the rule, one line each; exit status 1
#     when anything does.
# awk -v mode=layout -f form_tables.awk FILE
#     prints FILE with every object that breaks the rule laid out again: at the
#     list's indent, its calls packed on rows within the limit, the rows after
#     the first indented four more, a string too long for a row cut at a blank
#     into adjacent strings, the later ones under the first. Objects that keep
#     the rule are left as they stand. The result holds the same tokens in the
#     same order as FILE (adjacent strings joined), or nothing is printed and
#     the exit status is 3. Exit status 1 when an object cannot be laid out
#     within the limit (said on standard error; the object is left as is).
# Run with LC_ALL=C: columns are counted in characters of UTF-8.

BEGIN {
  if (limit == "") limit = 100
  status = 0
}

# A file is read whole, then checked or laid out. (At the first line of the
# next file FILENAME already names that one, hence the name kept in file.)
FNR == 1 && NR > 1 { finish() }
{
  text = (FNR == 1) ? $0 : text "\n" $0
  file = FILENAME
}
END {
  if (NR > 0) finish()
  exit status
}

function finish() {
  nregion = 0
  tokenize(text)
  split_lines()
  find_lists()
  if (mode == "check") check()
  else layout()
}

# ---- tokens ---------------------------------------------------------------
# tok[1..ntok], kind[]: W blanks, C comment, S plain string literal, Q any
# other literal (character, raw, prefixed), I identifier or number, P one
# punctuation character. line[] is the line a token starts on.
function tokenize(s,    n, ch, i, j, c, k, t, ln, delim, closing, p) {
  n = split(s, ch, "")
  ntok = 0
  ln = 1
  i = 1
  while (i <= n) {
    c = ch[i]
    j = i
    if (c == " " || c == "\t" || c == "\n" || c == "\r") {
      while (j <= n && (ch[j] == " " || ch[j] == "\t" || ch[j] == "\n" || ch[j] == "\r")) j++
      k = "W"
    } else if (c == "/" && ch[i + 1] == "/") {
      while (j <= n && ch[j] != "\n") j++
      k = "C"
    } else if (c == "/" && ch[i + 1] == "*") {
      j = i + 2
      while (j <= n && !(ch[j] == "*" && ch[j + 1] == "/")) j++
      j += 2
      k = "C"
    } else if (c == "\"" && ntok > 0 && kind[ntok] == "I" && tok[ntok] ~ /^(u8|u|U|L)?R$/) {
      # A raw string: R"delim( ... )delim", the R already taken as a name.
      delim = ""
      j = i + 1
      while (j <= n && ch[j] != "(") delim = delim ch[j++]
      closing = ")" delim "\""
      p = index(substr(s, j), closing)
      j = (p > 0) ? j + p - 1 + length(closing) : n + 1
      t = substr(s, i, j - i)
      tok[ntok] = tok[ntok] t
      kind[ntok] = "Q"
      ln += gsub(/\n/, "\n", t)
      i = j
      continue
    } else if (c == "\"" || (c == "'" && !(ntok > 0 && kind[ntok] == "I" && tok[ntok] ~ /^[0-9]/))) {
      j = i + 1
      while (j <= n && ch[j] != c && ch[j] != "\n") j += (ch[j] == "\\") ? 2 : 1
      j++
      k = (c == "\"") ? "S" : "Q"
      if (ntok > 0 && kind[ntok] == "I" && tok[ntok] ~ /^(u8|u|U|L)$/) {
        tok[ntok] = tok[ntok] substr(s, i, j - i)
        kind[ntok] = "Q"
        i = j
        continue
      }
    } else if (c ~ /[A-Za-z0-9_]/) {
      while (j <= n && ch[j] ~ /[A-Za-z0-9_]/) j++
      k = "I"
    } else {
      j = i + 1
      k = "P"
    }
    t = substr(s, i, j - i)
    tok[++ntok] = t
    kind[ntok] = k
    line[ntok] = ln
    ln += gsub(/\n/, "\n", t)
    i = j
  }
}

function last_line(i,    t) {
  t = tok[i]
  return line[i] + gsub(/\n/, "\n", t)
}

function width(s) {
  gsub(/[\200-\277]/, "", s)
  return length(s)
}

function spaces(n,    s) {
  s = ""
  while (n-- > 0) s = s " "
  return s
}

# Adjacent strings that may be joined without changing what they hold: the
# first does not end in an escape that the second could lengthen.
function joinable(a) {
  return a !~ /\\/ || a ~ / "$/
}

# ---- the regions clang-format leaves alone, and their object lists --------
# nlist lists; for list L: objects from obj_first[L] to obj_last[L] (indexes
# into ofirst[], olast[], ocomma[]: an object's first and last token, and its
# comma or 0); lopen[L], lclose[L] the tokens of its braces; lcomment[L] when
# it holds a comment.
function find_lists(    i, on, j, depth, o, start, last) {
  nlist = 0
  nobj = 0
  on = 0
  for (i = 1; i <= ntok; i++) {
    if (kind[i] == "C" && tok[i] ~ /clang-format off/) { on = 1; region_from[++nregion] = line[i]; continue }
    if (kind[i] == "C" && tok[i] ~ /clang-format on/) { if (on) region_to[nregion] = line[i]; on = 0; continue }
    if (!on || tok[i] != "." || tok[i + 1] != "objects") continue
    j = next_solid(i + 2)
    if (tok[j] != "=") continue
    j = next_solid(j + 1)
    if (tok[j] != "{") continue
    nlist++
    lopen[nlist] = j
    lcomment[nlist] = 0
    obj_first[nlist] = nobj + 1
    depth = 0
    start = 0
    for (j = j + 1; j <= ntok; j++) {
      if (kind[j] == "W") continue
      if (kind[j] == "C") { lcomment[nlist] = 1; continue }
      if (depth == 0 && (tok[j] == "," || tok[j] == "}")) {
        if (start) { ofirst[++nobj] = start; olast[nobj] = last; ocomma[nobj] = (tok[j] == ",") ? j : 0 }
        start = 0
        if (tok[j] == "}") break
        continue
      }
      if (!start) start = j
      last = j
      if (tok[j] ~ /^[([{]$/) depth++
      if (tok[j] ~ /^[)\]}]$/) depth--
    }
    lclose[nlist] = j
    obj_last[nlist] = nobj
    i = j
  }
  if (on) region_to[nregion] = line[ntok] + 1000000
}

function next_solid(i) {
  while (i <= ntok && (kind[i] == "W" || kind[i] == "C")) i++
  return i
}

# An object's name for a message: its first string, else its first name.
function object_name(o,    j) {
  for (j = ofirst[o]; j <= olast[o]; j++) if (kind[j] == "S") return substr(tok[j], 2, length(tok[j]) - 2)
  return tok[ofirst[o]]
}

function object_end(o) { return ocomma[o] ? ocomma[o] : olast[o] }

# Lines of the file, for their widths.
function split_lines() { nlines = split(text, lines, "\n") }

function in_region(ln,    r) {
  for (r = 1; r <= nregion; r++) if (ln > region_from[r] && ln < region_to[r]) return 1
  return 0
}

# An object breaks the rule when a row it spans passes the limit, or when it
# starts on the row where the object before it ends.
function breaks_rule(o, first,    ln) {
  if (!first && line[ofirst[o]] == last_line(object_end(o - 1))) return 1
  for (ln = line[ofirst[o]]; ln <= last_line(object_end(o)); ln++) if (width(lines[ln]) > limit) return 1
  return 0
}

# ---- check ----------------------------------------------------------------
function check(    ln, L, o, owner, what) {
  for (L = 1; L <= nlist; L++)
    for (o = obj_first[L]; o <= obj_last[L]; o++) {
      for (ln = line[ofirst[o]]; ln <= last_line(object_end(o)); ln++)
        if (!(ln in owner)) owner[ln] = object_name(o)
      if (o > obj_first[L] && line[ofirst[o]] == last_line(object_end(o - 1)))
        report(line[ofirst[o]], "two objects on one row (" object_name(o - 1) ", " object_name(o) \
               "): each object starts a row of its own")
    }
  for (ln = 1; ln <= nlines; ln++) {
    if (!in_region(ln) || width(lines[ln]) <= limit) continue
    what = (ln in owner) ? ", in " owner[ln] : ""
    report(ln, width(lines[ln]) " columns, over the limit of " limit what)
  }
}

function report(ln, message) {
  printf "%s:%d: %s\n", file, ln, message
  status = 1
}

# ---- layout ---------------------------------------------------------------
# out[i] replaces token i in the output (the tokens run from 1 to ntok).
function layout(    i, L, o, indent, any, rebuilt, result, before, after) {
  for (i = 1; i <= ntok; i++) out[i] = tok[i]
  for (L = 1; L <= nlist; L++) {
    any = 0
    for (o = obj_first[L]; o <= obj_last[L]; o++) {
      rebuilt[o] = breaks_rule(o, o == obj_first[L])
      any = any || rebuilt[o]
    }
    if (!any) continue
    if (lcomment[L]) {
      complain(line[lopen[L]], "a table with comments in it is laid out by hand")
      continue
    }
    indent = list_indent(L)
    for (o = obj_first[L]; o <= obj_last[L]; o++) {
      if (!rebuilt[o]) continue
      result = lay_out_object(o, indent)
      if (result == "") {
        complain(line[ofirst[o]], object_name(o) " does not fit within " limit " columns")
        continue
      }
      for (i = ofirst[o]; i <= object_end(o); i++) out[i] = ""
      out[ofirst[o]] = result
      # The blanks before the object end the row above (its rows carry their
      # indent); the next object, when it shared the last row, gets its own.
      before = ofirst[o] - 1
      if (kind[before] == "W") out[before] = newlines(tok[before])
      else out[ofirst[o]] = "\n" result
      after = object_end(o) + 1
      if (o == obj_last[L] || (kind[after] == "W" && tok[after] ~ /\n/)) continue
      if (kind[after] == "W") out[after] = "\n" spaces(indent)
      else out[object_end(o)] = out[object_end(o)] "\n" spaces(indent)
    }
  }
  result = ""
  for (i = 1; i <= ntok; i++) result = result out[i]
  if (canonical(text) != canonical(result)) {
    printf "%s: laying out the table would change its tokens; left as it is\n", file > "/dev/stderr"
    status = 3
    return
  }
  print result
}

function complain(ln, message) {
  printf "%s:%d: %s\n", file, ln, message > "/dev/stderr"
  if (status == 0) status = 1
}

# One line break, or two where a blank line stood, before the next row.
function newlines(w,    t) {
  t = w
  return (gsub(/\n/, "", t) >= 2) ? "\n\n" : "\n"
}

# The column the list's objects start at: that of the first one that starts
# a row, else four more than the row that opens the list.
function list_indent(L,    o, w, p) {
  for (o = obj_first[L]; o <= obj_last[L]; o++) {
    w = tok[ofirst[o] - 1]
    if (kind[ofirst[o] - 1] == "W" && w ~ /\n/) {
      p = w
      sub(/.*\n/, "", p)
      return width(p)
    }
  }
  p = lines[line[lopen[L]]]
  match(p, /^ */)
  return RLENGTH + 4
}

# The tokens of the whole text with blanks only where two names would merge,
# and adjacent strings joined: equal for two texts that differ only in where
# their lines break.
function canonical(s,    i, r, prev, last_string) {
  tokenize(s)
  r = ""
  prev = ""
  last_string = ""
  for (i = 1; i <= ntok; i++) {
    if (kind[i] == "W") continue
    if (kind[i] == "S" && prev == "S" && joinable(last_string)) {
      r = substr(r, 1, length(r) - 1) substr(tok[i], 2)
      last_string = substr(last_string, 1, length(last_string) - 1) substr(tok[i], 2)
      continue
    }
    if (prev == "I" && kind[i] == "I" && kind[i - 1] == "W") r = r " "
    r = r tok[i]
    prev = kind[i]
    last_string = tok[i]
  }
  return r
}

# ---- laying out one object ------------------------------------------------
function is_one_of(c, set) { return length(c) == 1 && index(set, c) > 0 }

# The object's tokens as pieces: its head, then each call chained to it, the
# blanks inside a piece made single, adjacent strings joined. Returns their
# number; the comma is left out.
function object_pieces(o,    i, t, k, depth, sep, np) {
  np = 1
  piece[1] = ""
  depth = 0
  sep = 0
  for (i = ofirst[o]; i <= olast[o]; i++) {
    t = tok[i]
    k = kind[i]
    if (k == "W") { sep = 1; continue }
    if (depth == 0 && t == "." && piece[np] != "") piece[++np] = ""
    if (k == "S" && piece_ends_joinable(piece[np])) {
      piece[np] = substr(piece[np], 1, length(piece[np]) - 1) substr(t, 2)
    } else {
      if (sep && piece[np] != "" && !is_one_of(t, ".,)]") && !is_one_of(substr(piece[np], length(piece[np])), "(["))
        piece[np] = piece[np] " "
      piece[np] = piece[np] t
    }
    sep = 0
    if (is_one_of(t, "([{")) depth++
    if (is_one_of(t, ")]}")) depth--
  }
  return np
}

# Whether a piece ends in a plain string that a string after it may join.
function piece_ends_joinable(p,    q) {
  if (p !~ /"$/) return 0
  q = last_string_of(p)
  return q != "" && joinable(q)
}

# The plain string a piece ends with, quotes included, or "".
function last_string_of(p,    n, ch, i, start, quote) {
  n = split(p, ch, "")
  quote = ""
  for (i = 1; i <= n; i++) {
    if (quote == "") {
      if ((ch[i] == "\"" || ch[i] == "'") && (i == 1 || ch[i - 1] !~ /[A-Za-z0-9_]/)) {
        quote = ch[i]
        start = i
      }
      continue
    }
    if (ch[i] == "\\") { i++; continue }
    if (ch[i] == quote) {
      if (quote == "\"" && i == n) return substr(p, start)
      quote = ""
    }
  }
  return ""
}

# The object's rows, laid out from column indent, or ""
# when it cannot be kept within the limit.
function lay_out_object(o, indent,    np, k, t, tail, rows, row, fresh, multi) {
  np = object_pieces(o)
  tail = ocomma[o] ? "," : ""
  rows = ""
  row = spaces(indent)
  fresh = 1
  multi = 0
  for (k = 1; k <= np; k++) {
    t = (k == np) ? tail : ""
    if (!fresh && (multi || width(row piece[k] t) > limit)) {
      rows = rows row "\n"
      row = spaces(indent + 4)
      fresh = 1
    }
    multi = 0
    if (width(row piece[k] t) <= limit) {
      row = row piece[k]
      fresh = 0
      continue
    }
    if (!cut_piece(row, piece[k], t)) return ""
    rows = rows cut_rows
    row = cut_last_row
    fresh = 0
    multi = (cut_rows != "")
  }
  return rows row tail
}

# Appends piece p to row, cutting its plain strings after a blank where the
# row would pass the limit; the rows after the first start under the opening
# quote of the string they continue. Sets cut_rows (the full rows, each with
# its line break) and cut_last_row. Returns whether every row fits, with t
# after the last.
function cut_piece(row, p, t,    n, ch, i, j, rows, qcol, word, rest, started, r, m, x) {
  n = split(p, ch, "")
  rows = ""
  i = 1
  while (i <= n) {
    if (ch[i] == "\"" && (i == 1 || ch[i - 1] !~ /[A-Za-z0-9_]/)) {
      qcol = width(row)
      row = row "\""
      i++
      started = 0
      while (i <= n && ch[i] != "\"") {
        word = ""
        while (i <= n && ch[i] != "\"" && ch[i] != " ") {
          if (ch[i] == "\\") word = word ch[i++]
          word = word ch[i++]
        }
        while (i <= n && ch[i] == " ") word = word ch[i++]
        # After the string's last word come its quote and the text up to
        # the next string, or to the end of the piece.
        rest = "\""
        if (ch[i] == "\"") rest = rest text_after(p, i + 1, t)
        if (started && width(row word rest) > limit) {
          rows = rows row "\"\n"
          row = spaces(qcol) "\""
        }
        row = row word
        started = 1
      }
      row = row "\""
      i++
    } else if (ch[i] == "\"" || ch[i] == "'") {
      # A character or prefixed literal, kept whole.
      j = i + 1
      while (j <= n && ch[j] != ch[i]) j += (ch[j] == "\\") ? 2 : 1
      row = row substr(p, i, j - i + 1)
      i = j + 1
    } else {
      row = row ch[i++]
    }
  }
  cut_rows = rows
  cut_last_row = row
  m = split(rows row t, r, "\n")
  for (x = 1; x <= m; x++) if (width(r[x]) > limit) return 0
  return 1
}

# The text of p from i up to its next plain string, or to its end and then t.
function text_after(p, i, t,    n, ch, r) {
  n = split(p, ch, "")
  r = ""
  while (i <= n && !(ch[i] == "\"" && ch[i - 1] !~ /[A-Za-z0-9_]/)) r = r ch[i++]
  return (i > n) ? r t : r
}
