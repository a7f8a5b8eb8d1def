#!/usr/bin/perl
# Renders BBCode from standard input as HTML with Parse::BBCode, a forum-style engine: its
# usual tags and the table tags forums add.
use strict;
use warnings;
use Parse::BBCode;

binmode STDIN, ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';
my $parser = Parse::BBCode->new({
    tags => {
        Parse::BBCode::HTML->defaults,
        table => '<table>%s</table>',
        tr    => '<tr>%s</tr>',
        th    => '<th>%s</th>',
        td    => '<td>%s</td>',
    },
});
local $/;
print $parser->render(<STDIN>);
